// SIMD128 matrix-vector kernel (-msimd128 only): eight columns per pass over y and
// eight rows per step in four 2-wide registers. Separate multiply and add.
#include "kernels/simd128/kernel_set.hpp"

#include "kernels/gemv_loops.hpp"
#include "kernels/simd128/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y)
{
    gemv_columns<Lane2, 8, 4>(rows, cols, columns, v, y);
}

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
