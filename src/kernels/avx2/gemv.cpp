// AVX2 matrix-vector kernel (-mavx2 only). Up to 5184 elements (72 x 72) strips of
// 32 rows across all columns (column_tiles.hpp); beyond, eight columns per pass over
// y and sixteen rows per step in four 4-wide registers. Separate multiply and add.
// On AMD Zen 3 (family 25 model 1), in one process, the strips took 5% to 22% less
// time than the passes from 16 x 16 to 64 x 64 and 4% less at 72 x 72, 4% more at
// 80 x 80 and 15% more at 100 x 100: as the matrix outgrows L1, the strips' short
// reads down every column likely stream worse from L2 than eight whole columns.
#include "kernels/avx2/kernel_set.hpp"

#include "kernels/avx2/column_tiles.hpp"
#include "kernels/gemv_loops.hpp"
#include "kernels/x86_lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y)
{
    gemv_columns<Lane4, 8, 4, ColumnTiles, 5184>(rows, cols, columns, v, y);
}

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
