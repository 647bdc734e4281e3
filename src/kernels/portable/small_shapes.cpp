// Portable small-shape product: 4 x 4 tiles of plain doubles, which the compiler
// keeps in registers and may vectorise.
#include "kernels/portable/kernel_set.hpp"

#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c)
{
    using Tiles = RowTiles<Tile<ScalarLane, 4>, Tile<ScalarLane, 2>, Tile<ScalarLane, 1>>;
    kernels::small_product<4, Tiles, Tiles>(m, n, k, a, b, c);
}

} // namespace portable
} // namespace kernels
} // namespace tarnvell
