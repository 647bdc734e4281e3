// The SIMD128 kernels, in a WebAssembly module built with them (an engine without
// SIMD cannot load such a module, so the build decides). Blocks as the portable
// configuration's: a 4 x 256 panel of B (8 KiB) in L1, A's 128 x 256 block (256
// KiB) in L2; so are the small-shape limits and the inversion's block steps.
#include "kernels/configs/configuration.hpp"
#include "kernels/simd128/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace configs {

Configuration simd128()
{
    Configuration c;
    c.name = "simd128";
    c.kernels = simd128::kernel_set;
    c.settings.blocks.mc = 128;
    c.settings.blocks.kc = 256;
    c.settings.blocks.nc = 1024;
    c.settings.small_product_limit = 24;
    c.settings.rows_inversion_limit = 40;
    c.settings.inversion_block_steps = 96;
    c.rank.vector_bits = 128;
    c.has_instructions = every_cpu;
    c.tuned_for = every_cpu;
    return c;
}

} // namespace configs
} // namespace kernels
} // namespace tarnvell
