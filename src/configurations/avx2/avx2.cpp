// The AVX2 kernels on any CPU with AVX2, with the numbers they were first tuned
// with. Blocks: a 6 x 256 panel of B (12 KiB) stays in L1 while 8 x 256 panels of
// A stream through it from a 144 x 256 block (288 KiB) held in L2; B's block is
// 1032 columns wide (2 MiB), so that C's columns of one block stay in L3 from one
// k block to the next up to about 2000 rows, and narrower products pack A only
// once (measured on AMD Zen 3, family 25 model 1). The small-shape limits are where
// the measurements on AMD Zen 5 put the crossing with the blocked paths; the
// inversion's 96 steps per block were not measured on their own.
#include "configurations/avx2/avx2.hpp"

#include "kernels/avx2/kernel_set.hpp"

namespace tarnvell {
namespace configurations {

Configuration avx2()
{
    Configuration c;
    c.kernels = kernels::avx2::kernel_set;
    c.blocks.mc = 144;
    c.blocks.kc = 256;
    c.blocks.nc = 1032;
    c.settings.small_product_limit = 48;
    c.settings.rows_inversion_limit = 48;
    c.settings.inversion_block_steps = 96;
    return c;
}

} // namespace configurations
} // namespace tarnvell
