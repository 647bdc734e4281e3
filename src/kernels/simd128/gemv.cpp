// SIMD128 matrix-vector kernel (-msimd128 only). Up to 576 elements (24 x 24, as
// far as the small product took the matrix-vector product before) strips of 8 rows
// across all columns (column_tiles.hpp); beyond, eight columns per pass over y and
// eight rows per step in four 2-wide registers. Separate multiply and add.
#include "kernels/simd128/kernel_set.hpp"

#include "kernels/gemv_loops.hpp"
#include "kernels/simd128/column_tiles.hpp"
#include "kernels/simd128/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y)
{
    gemv_columns<Lane2, 8, 4, ColumnTiles, 576>(rows, cols, columns, v, y);
}

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
