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
// moves the choice. The chosen row's magnitude is kept, not read again, so that no
// comparison waits on the load the previous one chose.
inline std::ptrdiff_t pivot_row(const double* column, std::ptrdiff_t k, std::ptrdiff_t n,
                                std::ptrdiff_t step = 1)
{
    std::ptrdiff_t p = k;
    double largest = std::fabs(column[k * step]);
    for (std::ptrdiff_t i = k + 1; i < n; ++i) {
        const double a = std::fabs(column[i * step]);
        if (a > largest) {
            largest = a;
            p = i;
        }
    }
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

} // namespace kernels
} // namespace tarnvell

#endif
