// AVX2 small-shape product (-mavx2 only): tiles of 8 rows (two 4-wide registers) by
// 4 columns, eight accumulators with A's two vectors, a broadcast and a product
// beside them, narrower rows at the bottom edge; a single column in the tiles of
// column_tiles.hpp. Multiply and add stay separate instructions, never FMA.
#include "kernels/avx2/kernel_set.hpp"

#include "kernels/avx2/column_tiles.hpp"
#include "kernels/small_shapes_loops.hpp"
#include "kernels/x86_lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c)
{
    kernels::small_product<4, RowTiles<Tile<Lane4, 2>, Tile<Lane4, 1>, Tile<Lane2, 1>, Tile<ScalarLane, 1>>,
                           ColumnTiles>(m, n, k, a, b, c);
}

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
