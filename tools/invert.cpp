// tarnvell-invert: inverts the square matrix in the named file (or standard input)
// and checks the inverse: A x A^-1 must be the identity up to rounding.
#include <tarnvell/tarnvell.hpp>

#include <climits>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "finite.hpp"
#include "input_reader.hpp"
#include "tool_main.hpp"

namespace {

const char help[] = R"(Inverts the square matrix A, writes its inverse row by row with 17 significant
digits, and checks that A x A^-1 is the identity within 64 n machine epsilons.
The input, from the file or else (no file, or -) from standard input, is the
size n, then the n x n elements of A row by row, separated by white space.
The check: an inverse or a product A x A^-1 that is not finite is a failure
(status 1, no output); a product farther from the identity than 64 n epsilons is
a warning on standard error, with the inverse written and status 0, since
ill-conditioned matrices are valid input.
Exit status: 0 inverted; 1 the library refused the matrix, or the inverse or
A x A^-1 is not finite; 2 the input or the command line was refused, or the
input does not fit in memory; 3 the output could not be written.
)";

// The first entry of m, row by row, that is infinite or NaN: "(i, j) is inf", or
// empty when every entry is finite.
std::string non_finite_entry(const Matrix& m)
{
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j)
            if (!std::isfinite(m(i, j))) {
                std::ostringstream entry;
                entry << "(" << i << ", " << j << ") is " << m(i, j);
                return entry.str();
            }
    return "";
}

// The largest |p(i, j) - identity(i, j)| of a square matrix p whose entries are finite.
double distance_from_identity(const Matrix& p)
{
    double largest = 0.0;
    for (int i = 0; i < p.rows(); ++i)
        for (int j = 0; j < p.cols(); ++j)
            largest = std::fmax(largest, std::fabs(p(i, j) - (i == j ? 1.0 : 0.0)));
    return largest;
}

Outcome invert(std::istream& input, Warnings& warnings)
{
    InputReader reader(input);
    long long n = 0;
    std::vector<double> numbers;
    const bool whole = reader.count("the size of the matrix", 1, INT_MAX, n) &&
                       reader.numbers(n * n, "a matrix of size " + std::to_string(n), "its size", numbers);
    warnings = reader.warnings();
    if (!whole)
        return {input_refused, reader.error()};
    const int size = static_cast<int>(n);
    const Matrix a = matrix_by_rows(numbers, 0, size, size);

    const Matrix inverse = ~a;
    const std::string infinite = non_finite_entry(inverse);
    if (!infinite.empty())
        return {result_failed, "the inverse is not finite: its entry " + infinite};
    const Matrix product = a * inverse;
    const std::string unknown = non_finite_entry(product);
    if (!unknown.empty())
        return {result_failed, "A x A^-1 is not finite: its entry " + unknown};
    std::cout << "inverse:\n" << std::setprecision(std::numeric_limits<double>::max_digits10) << inverse;

    // Rounding leaves a few units of the last place for a well-conditioned matrix;
    // the distance is shown in units of the machine epsilon.
    const double distance = distance_from_identity(product) / std::numeric_limits<double>::epsilon();
    const double tolerance = 64.0 * size;
    std::cout << "largest |A x A^-1 - I| entry: " << distance << " epsilon\n";
    Outcome outcome{succeeded, ""};
    if (distance > tolerance)
        warnings.push_back("warning: A x A^-1 is not the identity within 64 n = " + as_text(tolerance) +
                           " epsilon; the matrix is ill-conditioned");
    return {};
}

} // namespace

int main(int argc, char** argv) { return tool_main(argc, argv, {"tarnvell-invert", help, invert}); }
