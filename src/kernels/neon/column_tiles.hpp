// The NEON small-shape product's tiles for a single column (the small product's
// last columns and the matrix-vector kernel's strips): 16 rows (eight 2-wide
// registers), so eight sums advance at once, then each narrower height once.
#ifndef TARNVELL_SRC_KERNELS_NEON_COLUMN_TILES_HPP
#define TARNVELL_SRC_KERNELS_NEON_COLUMN_TILES_HPP

#include "kernels/neon/lanes.hpp"
#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {
namespace {

using ColumnTiles =
    RowTiles<Tile<Lane2, 8>, Tile<Lane2, 4>, Tile<Lane2, 2>, Tile<Lane2, 1>, Tile<ScalarLane, 1>>;

} // namespace
} // namespace neon
} // namespace kernels
} // namespace tarnvell

#endif
