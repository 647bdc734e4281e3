// AVX-512 small-shape product (-mavx512f only): tiles of 16 rows (two 8-wide
// registers) by 8 columns, sixteen accumulators with A's two vectors, a broadcast
// and a product beside them, narrower rows at the bottom edge in the narrower
// lanes; a single column in tiles of 32 rows. Multiply and add stay separate
// instructions, never FMA.
#include "kernels/avx512/kernel_set.hpp"

#include "kernels/avx512/lanes.hpp"
#include "kernels/small_shapes_loops.hpp"
#include "kernels/x86_lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c)
{
    kernels::small_product<
        8, RowTiles<Tile<Lane8, 2>, Tile<Lane8, 1>, Tile<Lane4, 1>, Tile<Lane2, 1>, Tile<ScalarLane, 1>>,
        RowTiles<Tile<Lane8, 4>, Tile<Lane8, 2>, Tile<Lane8, 1>, Tile<Lane4, 1>, Tile<Lane2, 1>,
                 Tile<ScalarLane, 1>>>(m, n, k, a, b, c);
}

} // namespace avx512
} // namespace kernels
} // namespace tarnvell
