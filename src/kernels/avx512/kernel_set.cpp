/*
 * Gathers the AVX-512 kernels into one constant, filled at compile time, that names both AVX2 and
 * AVX-512F as its instructions.
 */
#include "kernels/avx512/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

constexpr KernelSet kernel_set = [] {
    KernelSet set;
    set.instructions.avx2 = true;
    set.instructions.avx512f = true;
    set.vector_bits = 512;
    set.tile = &tile_24x8;
    // No gemv is assigned here, so that member keeps KernelSet's own default.
    set.elementwise = &elementwise;
    set.elimination = &elimination;
    set.householder = &householder;
    set.small_product = small_product;
    return set;
}();

} // namespace avx512
} // namespace kernels
} // namespace tarnvell
