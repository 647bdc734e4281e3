// SIMD128 small-shape product (-msimd128 only): tiles of 4 rows (two
// 2-wide registers) by 4 columns, a single column in the tiles of
// column_tiles.hpp. Multiply and add stay separate.
#include "kernels/simd128/kernel_set.hpp"

#include "kernels/simd128/column_tiles.hpp"
#include "kernels/simd128/lanes.hpp"
#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c)
{
    kernels::small_product<4, RowTiles<Tile<Lane2, 2>, Tile<Lane2, 1>, Tile<ScalarLane, 1>>, ColumnTiles>(
        m, n, k, a, b, c);
}

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
