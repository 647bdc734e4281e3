// The web page's program: solves the bundled system (embedded in the module at
// /system.txt) and prints each number of the solution with 17 significant digits
// and its 64-bit pattern in hex, one per line.
#include <tarnvell/tarnvell.hpp>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "system_reader.hpp"

int main()
{
    std::ifstream file("/system.txt");
    const ReadResult read = read_system(file);
    if (!read.system) {
        std::printf("the bundled system was refused: %s\n", read.error.c_str());
        return 1;
    }
    const tarnvell::Vector x = read.system->SolveSystem();
    for (int i = 0; i < x.size(); ++i) {
        std::uint64_t bits;
        std::memcpy(&bits, &x[i], sizeof bits);
        std::printf("x[%d] = %.17g %016" PRIx64 "\n", i, x[i], bits);
    }
    return 0;
}
