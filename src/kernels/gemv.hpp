// Matrix-vector product kernels: for 0 <= i < rows and j ascending over cols,
//   y[i] = a(i, j) * v[j] + y[i]
// each multiply and add rounded, where column j of a is columns[j] (contiguous).
// Rows are independent, so a kernel works on many of them at once and reads
// several columns per pass over y.
#ifndef TARNVELL_SRC_KERNELS_GEMV_HPP
#define TARNVELL_SRC_KERNELS_GEMV_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {

using GemvKernel = void (*)(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns,
                            const double* v, double* y);

} // namespace kernels
} // namespace tarnvell

#endif
