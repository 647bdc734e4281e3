// The portable kernels on any CPU. The blocks hold a 4 x 256 panel of B (8 KiB) in
// L1 and A's 128 x 256 block (256 KiB) in L2. The small-shape limits are where the
// measurements on AMD Zen 5 put the crossing with the blocked paths (small shapes
// in docs/performance.md); the inversion's 96 steps per block follow the 256-step
// product blocks, as for AVX2, not measured with these kernels.
#include "configurations/configuration.hpp"
#include "kernels/portable/kernel_set.hpp"

namespace tarnvell {
namespace configurations {

Configuration portable()
{
    Configuration c;
    c.kernels = kernels::portable::kernel_set;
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
