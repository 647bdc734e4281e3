// NEON matrix-vector kernel. Up to 2304 elements (48 x 48, as far as the small
// product took the matrix-vector product before) strips of 16 rows across all
// columns (column_tiles.hpp); beyond, four columns per pass over y and eight rows
// per step in four 2-wide registers. Separate multiply and add. With eight
// columns per pass or sixteen rows per step, GCC 12 schedules the columns' loads
// so early that it keeps values on the stack inside the loop.
#include "kernels/neon/kernel_set.hpp"

#include "kernels/gemv_loops.hpp"
#include "kernels/neon/column_tiles.hpp"
#include "kernels/neon/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y)
{
    gemv_columns<Lane2, 4, 4, ColumnTiles, 2304>(rows, cols, columns, v, y);
}

} // namespace neon
} // namespace kernels
} // namespace tarnvell
