// NEON small-shape product: tiles of 8 rows (four 2-wide registers) by 4 columns,
// sixteen accumulators with A's four vectors and B's broadcasts beside them (GCC 12
// keeps one value on the stack: a store and a load per step), narrower rows at the
// bottom edge; a single column in the tiles of column_tiles.hpp. Multiply and add
// stay separate instructions, never fused.
#include "kernels/neon/kernel_set.hpp"

#include "kernels/neon/column_tiles.hpp"
#include "kernels/neon/lanes.hpp"
#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c)
{
    kernels::small_product<4, RowTiles<Tile<Lane2, 4>, Tile<Lane2, 2>, Tile<Lane2, 1>, Tile<ScalarLane, 1>>,
                           ColumnTiles>(m, n, k, a, b, c);
}

} // namespace neon
} // namespace kernels
} // namespace tarnvell
