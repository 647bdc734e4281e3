/*
 * Gathers the AVX2 kernels into one constant, filled at compile time so that no start-up code has
 * to run before it is read.
 */
#include "kernels/avx2/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

constexpr KernelSet kernel_set = [] {
    KernelSet set;
    set.instructions.avx2 = true;
    set.vector_bits = 256;
    // Static objects' addresses are constant expressions even when defined elsewhere.
    set.tile = &tile_8x6;
    set.gemv = gemv;
    set.elementwise = &elementwise;
    set.elimination = &elimination;
    set.householder = &householder;
    set.small_product = small_product;
    return set;
}();

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
