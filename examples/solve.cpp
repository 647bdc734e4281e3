// tarnvell-solve: solves the linear system in the named file (or standard input)
// and writes the solution, one number per line, with enough digits to read back
// exactly.
#include <tarnvell/tarnvell.hpp>

#include <iomanip>
#include <iostream>
#include <limits>

#include "example_main.hpp"
#include "finite.hpp"
#include "system_reader.hpp"

namespace {

const char help[] = R"(Solves the linear system A x = b and writes x, one number per line, with
17 significant digits. The input, from the file or else from standard input, is
the size n, the n x n matrix A row by row, then the n numbers of b, separated by
white space.
Exit status: 0 solved; 1 the library refused the system or the solution is not
finite; 2 the input was refused or does not fit in memory.
)";

Outcome solve(std::istream& input)
{
    const ReadResult read = read_system(input);
    if (!read.system)
        return {input_refused, read.error};
    const Vector x = read.system->SolveSystem();
    const int infinite = first_non_finite(x);
    if (infinite >= 0)
        return {result_failed,
                "the solution is not finite: x[" + std::to_string(infinite) + "] is " + as_text(x[infinite])};
    std::cout << std::setprecision(std::numeric_limits<double>::max_digits10) << x;
    return {};
}

} // namespace

int main(int argc, char** argv) { return example_main(argc, argv, {"tarnvell-solve", help, solve}); }
