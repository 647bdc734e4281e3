// The SIMD128 small-shape product's tiles for a single column (the small
// product's last columns and the matrix-vector kernel's strips): 8 rows (four
// 2-wide registers), so four sums advance at once, then each narrower height once.
// Include only from a file compiled with -msimd128.
#ifndef TARNVELL_SRC_KERNELS_SIMD128_COLUMN_TILES_HPP
#define TARNVELL_SRC_KERNELS_SIMD128_COLUMN_TILES_HPP

#include "kernels/simd128/lanes.hpp"
#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {
namespace {

using ColumnTiles = RowTiles<Tile<Lane2, 4>, Tile<Lane2, 2>, Tile<Lane2, 1>, Tile<ScalarLane, 1>>;

} // namespace
} // namespace simd128
} // namespace kernels
} // namespace tarnvell

#endif
