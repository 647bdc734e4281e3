// Portable matrix-vector kernel: y set to +0.0, then four columns per pass over y,
// in plain C++ that the compiler vectorises over the rows.
#include "kernels/portable/kernel_set.hpp"

#include <algorithm>

namespace tarnvell {
namespace kernels {
namespace portable {

void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y)
{
    std::fill(y, y + rows, 0.0);
    std::ptrdiff_t j = 0;
    for (; j + 4 <= cols; j += 4) {
        const double *a0 = columns[j], *a1 = columns[j + 1], *a2 = columns[j + 2], *a3 = columns[j + 3];
        const double v0 = v[j], v1 = v[j + 1], v2 = v[j + 2], v3 = v[j + 3];
        for (std::ptrdiff_t i = 0; i < rows; ++i) {
            double s = y[i];
            s = a0[i] * v0 + s;
            s = a1[i] * v1 + s;
            s = a2[i] * v2 + s;
            s = a3[i] * v3 + s;
            y[i] = s;
        }
    }
    for (; j < cols; ++j) {
        const double* a = columns[j];
        const double vj = v[j];
        for (std::ptrdiff_t i = 0; i < rows; ++i)
            y[i] = a[i] * vj + y[i];
    }
}

} // namespace portable
} // namespace kernels
} // namespace tarnvell
