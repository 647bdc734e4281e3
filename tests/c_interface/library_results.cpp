/*
 * Runs the C++ library on plain arrays: operands are copied into Matrix and Vector objects, a
 * library operator or method is applied, and the result is copied out through write or returned as
 * a double. A const char* thrown by the inverse or the solver becomes the return value 1.
 */
#include "library_results.h"

#include <tarnvell/tarnvell.hpp>

#include <cstddef>

#include "support/generate.hpp"

using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;

namespace {

// With 3 rows, element (1, 2) comes from data[1 + 2 * 3] = data[7]. The cast widens j before the
// multiplication, which could overflow int for a large matrix.
Matrix matrix(int rows, int cols, const double* data)
{
    Matrix m(rows, cols);
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i)
            m(i, j) = data[i + static_cast<std::ptrdiff_t>(j) * rows];
    return m;
}

Vector vector(int n, const double* data)
{
    Vector v(n);
    for (int i = 0; i < n; ++i)
        v[i] = data[i];
    return v;
}

void write(const Matrix& m, double* data)
{
    for (int j = 0; j < m.cols(); ++j)
        for (int i = 0; i < m.rows(); ++i)
            data[i + static_cast<std::ptrdiff_t>(j) * m.rows()] = m(i, j);
}

void write(const Vector& v, double* data)
{
    for (int i = 0; i < v.size(); ++i)
        data[i] = v[i];
}

} // namespace

void generated_values(unsigned seed, value_kind kind, int count, double* values)
{
    // Indexed by value_kind, so the order must follow that enum: VALUES_SPECIAL is 2 and picks the
    // third entry.
    static const support::Values kinds[] = {support::Values::random, support::Values::integers,
                                            support::Values::special};
    support::Generator generator(seed);
    for (int i = 0; i < count; ++i)
        values[i] = generator.value(kinds[kind]);
}

void library_multiply(int a_rows, int a_cols, const double* a, int b_cols, const double* b, double* result)
{
    write(matrix(a_rows, a_cols, a) * matrix(a_cols, b_cols, b), result);
}

void library_multiply_vector(int a_rows, int a_cols, const double* a, const double* x, double* result)
{
    write(matrix(a_rows, a_cols, a) * vector(a_cols, x), result);
}

int library_inverse(int n, const double* a, double* result)
{
    try {
        // A throw from ~ comes before write is entered, so result is then left as it was.
        write(~matrix(n, n, a), result);
        return 0;
    } catch (const char*) {
        return 1;
    }
}

int library_solve(int n, const double* a, int b_cols, const double* b, double* result)
{
    try {
        for (int j = 0; j < b_cols; ++j) {
            const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(j) * n;
            // With n = 3, column 2 starts at offset 6. A throw here leaves the earlier columns
            // already written.
            write(SystemEq(matrix(n, n, a), vector(n, b + offset)).SolveSystem(), result + offset);
        }
        return 0;
    } catch (const char*) {
        return 1;
    }
}

double library_dot(int n, const double* x, const double* y) { return vector(n, x) * vector(n, y); }

double library_norm(int n, const double* x) { return vector(n, x).norma(); }

double library_cosine(int n, const double* x, const double* y) { return V_cos(vector(n, x), vector(n, y)); }
