// The SIMD128 kernels, in a WebAssembly module built with them (an engine without
// SIMD cannot load such a module, so the build decides). Blocks as the portable
// configuration's: a 4 x 256 panel of B (8 KiB) in L1, A's 128 x 256 block (256
// KiB) in L2; so are the small-shape limits and the inversion's block steps.
#include "configurations/configuration.hpp"
#include "kernels/simd128/kernel_set.hpp"

namespace tarnvell {
namespace configurations {

Configuration simd128()
{
    Configuration c;
    c.kernels = kernels::simd128::kernel_set;
    c.blocks.mc = 128;
    c.blocks.kc = 256;
    c.blocks.nc = 1024;
    c.settings.small_product_limit = 24;
    c.settings.rows_inversion_limit = 40;
    c.settings.inversion_block_steps = 96;
    return c;
}

} // namespace configurations
} // namespace tarnvell
