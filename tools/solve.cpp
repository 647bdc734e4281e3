// tarnvell-solve: solves the linear system in the named file (or standard input),
// writes the solution, one number per line, with enough digits to read back
// exactly, and checks its residual A x - b.
#include <tarnvell/tarnvell.hpp>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <limits>

#include "finite.hpp"
#include "system_reader.hpp"
#include "tool_main.hpp"

namespace {

const char help[] = R"(Solves the linear system A x = b and writes x, one number per line, with
17 significant digits, then checks the residual r = A x - b. The input, from the
file or else (no file, or -) from standard input, is the size n, the n x n matrix
A row by row, then the n numbers of b, separated by white space.
The check: a solution or residual that is not finite is a failure (status 1, no
output); a residual larger than 64 n machine epsilons times |A| |x| + |b|
(largest absolute values; |A| the largest row sum) is a warning on standard
error, with the solution written and status 0, since ill-conditioned systems
are valid input.
Exit status: 0 solved; 1 the library refused the system, or the solution or its
residual is not finite; 2 the input or the command line was refused, or the
input does not fit in memory; 3 the output could not be written.
)";

// The largest absolute value of an element; 0 for none.
double largest_magnitude(const Vector& v)
{
    // std::fmax returns its other argument when one is NaN, so a NaN element would leave no trace
    // here; solve checks x and r with first_non_finite before measuring them.
    double largest = 0.0;
    for (int i = 0; i < v.size(); ++i)
        largest = std::fmax(largest, std::fabs(v[i]));
    return largest;
}

// The largest sum of the absolute values along a row.
double largest_row_sum(const Matrix& a)
{
    // This row sum goes with largest_magnitude: no element of A x can exceed it times |x|, apart
    // from rounding. Rows (1, -2) and (3, 4) sum to 3 and 7, giving 7.
    double largest = 0.0;
    for (int i = 0; i < a.rows(); ++i) {
        double sum = 0.0;
        for (int j = 0; j < a.cols(); ++j)
            sum += std::fabs(a(i, j));
        largest = std::fmax(largest, sum);
    }
    return largest;
}

Outcome solve(std::istream& input, Warnings& warnings)
{
    const ReadResult read = read_system(input);
    // Handed over before anything can return or throw, so the warnings reach the user even when
    // the input is refused or SolveSystem throws a message.
    warnings = read.warnings;
    if (!read.system)
        return {input_refused, read.error};
    // Both references point into the system that read owns, so read must outlive them.
    const Matrix& a = read.system->coefficients;
    const Vector& b = read.system->rightSide;
    const Vector x = read.system->SolveSystem();
    // x is checked before r is formed, because an infinity or NaN in x would spread into r and the
    // message would blame the residual.
    const int infinite = first_non_finite(x);
    if (infinite >= 0)
        return {result_failed,
                "the solution is not finite: x[" + std::to_string(infinite) + "] is " + as_text(x[infinite])};
    const Vector r = a * x - b;
    const int unknown = first_non_finite(r);
    if (unknown >= 0)
        return {result_failed, "the residual A x - b is not finite: r[" + std::to_string(unknown) + "] is " +
                                   as_text(r[unknown])};
    // Nothing is written until x and r have both passed, so a failed check leaves standard output
    // empty.
    std::cout << std::setprecision(std::numeric_limits<double>::max_digits10) << x;

    Outcome outcome{succeeded, ""};
    const double residual = largest_magnitude(r);
    // The bound grows with the data, so scaling A and b together does not change the verdict. For
    // n = 2, |A| = 7, |x| = 1 and |b| = 7 it is 128 x 2.22e-16 x 14, about 4e-13. With b and x all
    // zero both sides are 0, and the strict > gives no warning.
    const double bound = 64.0 * a.rows() * std::numeric_limits<double>::epsilon() *
                         (largest_row_sum(a) * largest_magnitude(x) + largest_magnitude(b));
    if (residual > bound)
        warnings.push_back("warning: the residual |A x - b| is " + as_text(residual) +
                           ", more than 64 n epsilon (|A| |x| + |b|) = " + as_text(bound) +
                           "; the system is ill-conditioned");
    return {};
}

} // namespace

int main(int argc, char** argv) { return tool_main(argc, argv, {"tarnvell-solve", help, solve}); }
