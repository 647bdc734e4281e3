// The GemmTile of a register tile, built from its type T:
//   T::mr, T::nr                       the rows and columns of C it holds
//   T::run<op>(kc, a, b, c)            the micro-kernel of each Update
//   T::pack_b_panels                   B's packing (A's is pack_a<mr>)
//   T::masked                          whether it also has, for its first rows,
//   T::run_rows<op>(kc, a, b, c, rows) the partial kernels
// so that every tile's table lists its kernels by name, in one place.
#ifndef TARNVELL_SRC_KERNELS_GEMM_TILE_HPP
#define TARNVELL_SRC_KERNELS_GEMM_TILE_HPP

#include "kernels/gemm.hpp"
#include "kernels/gemm_packing.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage, as in gemm_packing.hpp.
namespace {

template <class T> constexpr GemmTile gemm_tile()
{
    GemmTile tile;
    tile.mr = T::mr;
    tile.nr = T::nr;
    tile.add = T::template run<Update::add>;
    tile.subtract = T::template run<Update::subtract>;
    tile.assign = T::template run<Update::assign>;
    tile.pack_a = pack_a<T::mr>;
    tile.pack_b = T::pack_b_panels;
    if constexpr (T::masked) {
        tile.partial_add = T::template run_rows<Update::add>;
        tile.partial_subtract = T::template run_rows<Update::subtract>;
        tile.partial_assign = T::template run_rows<Update::assign>;
    }
    return tile;
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
