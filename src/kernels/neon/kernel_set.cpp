/*
 * Gathers the NEON kernels into one compile-time constant: the tile and the three kernel groups by
 * address, gemv and small_product as function pointers.
 */
#include "kernels/neon/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

constexpr KernelSet kernel_set = [] {
    KernelSet set;
    set.vector_bits = 128;
    set.tile = &tile_8x6;
    set.gemv = gemv;
    set.elementwise = &elementwise;
    set.elimination = &elimination;
    set.householder = &householder;
    set.small_product = small_product;
    return set;
}();

} // namespace neon
} // namespace kernels
} // namespace tarnvell
