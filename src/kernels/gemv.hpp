// Matrix-vector product kernels: for 0 <= i < rows, from y[i] = +0.0 and for j
// ascending over cols,
//   y[i] = a(i, j) * v[j] + y[i]
// each multiply and add rounded, where column j of a is columns[j] (contiguous).
// y is written, never read first; it must not overlap a or v. Rows are
// independent, so a kernel works on many of them at once.
#ifndef TARNVELL_SRC_KERNELS_GEMV_HPP
#define TARNVELL_SRC_KERNELS_GEMV_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {

using GemvKernel = void (*)(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns,
                            const double* v, double* y);

// The same product read the other way, for a matrix stored by rows: for
// 0 <= j < n, c[j * c_step] = the sum of u[k * u_step] * w(k, j) over k ascending
// from +0.0, each multiply and add rounded, where column j of w is contiguous at
// w + j * w_col_stride. Each c[j] is one chain of adds; the kernel runs several
// columns' chains side by side, reading each column once, so its speed is the
// memory's. One scalar kernel for every configuration (gemv_dots.cpp).
void column_dots(std::ptrdiff_t k, std::ptrdiff_t n, const double* u, std::ptrdiff_t u_step, const double* w,
                 std::ptrdiff_t w_col_stride, double* c, std::ptrdiff_t c_step);

} // namespace kernels
} // namespace tarnvell

#endif
