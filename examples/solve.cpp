// tarnvell-solve: solves the linear system in the named file (or standard input)
// and writes the solution, one number per line, with enough digits to read back
// exactly.
//
// Exit status: 0 solved; 1 the library refused the system (its message is shown);
// 2 the input could not be read or the system does not fit in memory.
#include <tarnvell/tarnvell.hpp>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <new>

#include "system_reader.hpp"

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::cerr << "usage: tarnvell-solve [file]\n";
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "tarnvell-solve: cannot open '" << argv[1] << "'\n";
            return 2;
        }
    }
    ReadResult read = read_system(argc == 2 ? file : std::cin);
    if (!read.system) {
        std::cerr << "tarnvell-solve: " << read.error << "\n";
        return 2;
    }
    try {
        const Vector x = read.system->SolveSystem();
        std::cout << std::setprecision(std::numeric_limits<double>::max_digits10) << x;
    } catch (const char* message) {
        std::cerr << "tarnvell-solve: " << message << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "tarnvell-solve: not enough memory to solve a system of size "
                  << read.system->coefficients.rows() << "\n";
        return 2;
    }
    return 0;
}
