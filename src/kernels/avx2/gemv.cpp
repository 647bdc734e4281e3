// AVX2 matrix-vector kernel (-mavx2 only). Up to 4096 elements (a 32 KiB matrix,
// the L1's size on AMD Zen 3) strips of 32 rows across all columns
// (column_tiles.hpp); beyond, eight columns per pass over y and sixteen rows per
// step in four 4-wide registers. Separate multiply and add.
#include "kernels/avx2/kernel_set.hpp"

#include "kernels/avx2/column_tiles.hpp"
#include "kernels/gemv_loops.hpp"
#include "kernels/x86_lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y)
{
    gemv_columns<Lane4, 8, 4, ColumnTiles, 4096>(rows, cols, columns, v, y);
}

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
