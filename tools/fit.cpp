// tarnvell-fit: fits a polynomial of the given degree to points (t, y) in the
// least-squares sense, through the normal equations A^T A c = A^T y, where row i
// of A holds the powers 1, t_i, t_i^2, ... of the i-th point.
#include <tarnvell/tarnvell.hpp>

#include <climits>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "finite.hpp"
#include "input_reader.hpp"
#include "tool_main.hpp"

namespace {

const char help[] = R"(Fits a polynomial c0 + c1 t + ... + cd t^d of degree d to points (t, y) by
least squares, through the normal equations, and writes its coefficients with 17
significant digits and the norm of the residual. The input, from the file or else
(no file, or -) from standard input, is the degree d, the number of points (more
than d), then one pair t y per point, separated by white space.
Exit status: 0 fitted; 1 the library refused the normal equations, or the
coefficients or the residual norm are not finite; 2 the input or the command
line was refused, or the input does not fit in memory;
3 the output could not be written.
)";

// The library has no transpose; it is one loop over the elements.
Matrix transpose(const Matrix& a)
{
    Matrix t(a.cols(), a.rows());
    for (int i = 0; i < a.rows(); ++i)
        for (int j = 0; j < a.cols(); ++j)
            t(j, i) = a(i, j);
    return t;
}

// Reads and checks the whole input before any arithmetic, so refused input writes no coefficients.
// Each refusal returns its own status and message, and warnings go back through the reference
// parameter.
Outcome fit(std::istream& input, Warnings& warnings)
{
    InputReader reader(input);
    long long degree = 0;
    long long count = 0;
    // Stopping the degree at INT_MAX - 1 keeps degree + 1, the number of coefficients, within int.
    if (!reader.count("the degree", 0, INT_MAX - 1, degree) ||
        !reader.count("the number of points", 1, INT_MAX, count))
        return {input_refused, reader.error()};
    // Degree 2 has three coefficients, so 2 points are refused and 3 accepted. This counts points,
    // not distinct t: (1, 5) and (1, 7) pass for degree 1, yet A^T A is then 2 2, 2 2, which is
    // singular.
    if (count <= degree)
        return {input_refused, "a polynomial of degree " + std::to_string(degree) + " needs at least " +
                                   std::to_string(degree + 1) + " points, not " + std::to_string(count) +
                                   " at " + reader.where()};
    std::vector<double> numbers;
    const bool whole = reader.numbers(
        2 * count, "a fit through " + std::to_string(count) + (count == 1 ? " point" : " points"),
        "the degree and the number of points", numbers);
    // Copied before the result is tested, so warnings gathered ahead of a refused number still
    // reach the caller.
    warnings = reader.warnings();
    if (!whole)
        return {input_refused, reader.error()};
    const int points = static_cast<int>(count);
    const int terms = static_cast<int>(degree) + 1;
    // The numbers t0 y0 t1 y1 become rows (t0, y0) and (t1, y1).
    const Matrix t_and_y = matrix_by_rows(numbers, 0, points, 2);

    Matrix a(points, terms);
    Vector y(points);
    for (int i = 0; i < points; ++i) {
        // Each power is the previous one times t: t = 2 with degree 3 gives 1, 2, 4, 8. Degree 0
        // leaves only this column of ones.
        a(i, 0) = 1.0;
        for (int k = 1; k < terms; ++k)
            a(i, k) = a(i, k - 1) * t_and_y(i, 0);
        y[i] = t_and_y(i, 1);
    }

    const Matrix at = transpose(a);
    const Vector c = SystemEq(at * a, at * y).SolveSystem();
    // Tested before printing, so a failed solve leaves no partial list of coefficients.
    const int infinite = first_non_finite(c);
    if (infinite >= 0)
        return {result_failed, "the coefficients are not finite: c" + std::to_string(infinite) + " is " +
                                   as_text(c[infinite])};
    std::cout << std::setprecision(std::numeric_limits<double>::max_digits10);
    for (int k = 0; k < terms; ++k)
        std::cout << "c" << k << " = " << c[k] << "\n";
    // Finite coefficients can still overflow here, so this failure is reported after the
    // coefficients have been written.
    const double residual = (a * c - y).norma();
    std::cout << std::setprecision(6) << "residual norm |A c - y| = " << residual << "\n";
    if (!std::isfinite(residual))
        return {result_failed, "the residual norm is not finite"};
    return {};
}

} // namespace

int main(int argc, char** argv) { return tool_main(argc, argv, {"tarnvell-fit", help, fit}); }
