/*
 * Binds the plain C++ kernels into one constant set; it holds pointers to the tile and kernel
 * groups, not copies, so those objects keep their identity.
 */
#include "kernels/portable/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

constexpr KernelSet kernel_set = [] {
    KernelSet set;
    set.vector_bits = 64;
    set.tile = &tile_4x4;
    set.gemv = gemv;
    set.elementwise = &elementwise;
    set.elimination = &elimination;
    set.householder = &householder;
    set.small_product = small_product;
    return set;
}();

} // namespace portable
} // namespace kernels
} // namespace tarnvell
