// The column-by-column steps of Gauss-Jordan elimination. Plain loops over one
// contiguous column, which the compiler vectorises at the baseline instruction set.
#ifndef TARNVELL_SRC_KERNELS_COLUMN_ELIMINATION_HPP
#define TARNVELL_SRC_KERNELS_COLUMN_ELIMINATION_HPP

#include <cmath>
#include <cstddef>

namespace tarnvell {
namespace kernels {

// Row with the largest absolute value in rows k to n - 1 of the column, whose row i
// is at column[i * step]; the earliest wins ties, so only a strictly greater value
// moves the choice.
inline std::ptrdiff_t pivot_row(const double* column, std::ptrdiff_t k, std::ptrdiff_t n,
                                std::ptrdiff_t step = 1)
{
    std::ptrdiff_t p = k;
    for (std::ptrdiff_t i = k + 1; i < n; ++i)
        if (std::fabs(column[i * step]) > std::fabs(column[p * step]))
            p = i;
    return p;
}

// One step on one column: x(k) = x(k) / d, then x(i) = x(i) - x(k) * f(i) for every
// row i != k, f being the step's saved multipliers.
inline void normalise_and_eliminate(double* x, const double* f, std::ptrdiff_t k, std::ptrdiff_t n, double d)
{
    const double xk = x[k] / d;
    x[k] = xk;
    for (std::ptrdiff_t i = 0; i < k; ++i)
        x[i] = x[i] - xk * f[i];
    for (std::ptrdiff_t i = k + 1; i < n; ++i)
        x[i] = x[i] - xk * f[i];
}

// Rows of several steps at once, across the columns of a strip stored row after row:
// x(q) = x(q) - rows(t, q) * factor(t) for t from 0 to steps - 1 in order, for each
// q < count, where rows(t, q) = rows[t * count + q] and factor(t) =
// factors[t * factor_step]. Eight values of x stay in registers through all the
// steps, so each is loaded and stored once; they are spelled out one by one because
// the compiler vectorises that form fully and an array of them only in part.
inline void subtract_rows(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                          std::ptrdiff_t steps, std::ptrdiff_t count)
{
    std::ptrdiff_t q0 = 0;
    for (; q0 + 8 <= count; q0 += 8) {
        double x0 = x[q0], x1 = x[q0 + 1], x2 = x[q0 + 2], x3 = x[q0 + 3];
        double x4 = x[q0 + 4], x5 = x[q0 + 5], x6 = x[q0 + 6], x7 = x[q0 + 7];
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count) {
            const double f = factors[t * factor_step];
            x0 = x0 - row[0] * f, x1 = x1 - row[1] * f, x2 = x2 - row[2] * f, x3 = x3 - row[3] * f;
            x4 = x4 - row[4] * f, x5 = x5 - row[5] * f, x6 = x6 - row[6] * f, x7 = x7 - row[7] * f;
        }
        x[q0] = x0, x[q0 + 1] = x1, x[q0 + 2] = x2, x[q0 + 3] = x3;
        x[q0 + 4] = x4, x[q0 + 5] = x5, x[q0 + 6] = x6, x[q0 + 7] = x7;
    }
    for (std::ptrdiff_t t = 0; t < steps; ++t) {
        const double f = factors[t * factor_step];
        for (std::ptrdiff_t q = q0; q < count; ++q)
            x[q] = x[q] - rows[t * count + q] * f;
    }
}

} // namespace kernels
} // namespace tarnvell

#endif
