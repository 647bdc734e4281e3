/*
 * Collects the SIMD128 kernels in a constant built from addresses alone, so it is ready before any
 * dynamic initialisation runs.
 */
#include "kernels/simd128/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

constexpr KernelSet kernel_set = [] {
    KernelSet set;
    set.vector_bits = 128;
    set.tile = &tile_4x4;
    set.gemv = gemv;
    set.elementwise = &elementwise;
    set.elimination = &elimination;
    set.householder = &householder;
    set.small_product = small_product;
    return set;
}();

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
