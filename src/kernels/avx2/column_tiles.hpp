// The AVX2 small-shape product's tiles for a single column (the small product's
// last columns and the matrix-vector kernel's strips): 32 rows, so eight sums
// advance at once (with four, each step's adds wait on the previous step's: on AMD
// Zen 3 the 32 x 32 matrix-vector product took about 5% less time with 32-row
// tiles than with 16), then each narrower height once. Include only from a file
// compiled for AVX2.
#ifndef TARNVELL_SRC_KERNELS_AVX2_COLUMN_TILES_HPP
#define TARNVELL_SRC_KERNELS_AVX2_COLUMN_TILES_HPP

#include "kernels/small_shapes_loops.hpp"
#include "kernels/x86_lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {
namespace {

using ColumnTiles = RowTiles<Tile<Lane4, 8>, Tile<Lane4, 4>, Tile<Lane4, 2>, Tile<Lane4, 1>, Tile<Lane2, 1>,
                             Tile<ScalarLane, 1>>;

} // namespace
} // namespace avx2
} // namespace kernels
} // namespace tarnvell

#endif
