// AVX2 matrix-vector kernel (-mavx2 only): eight columns per pass over y and
// sixteen rows per step in four 4-wide registers. Separate multiply and add.
#include "kernels/avx2/kernel_set.hpp"

#include "kernels/gemv_loops.hpp"
#include "kernels/x86_lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y)
{
    gemv_columns<Lane4, 8, 4>(rows, cols, columns, v, y);
}

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
