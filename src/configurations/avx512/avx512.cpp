// The AVX-512 kernels on any CPU with AVX-512F, with the numbers measured on AMD
// Zen 5 (its own configuration, zen5.cpp, says how), which the other AVX-512 CPUs
// take until they are tuned: AMD Zen 4, Intel's server and client cores. The
// matrix-vector product is AVX2's (avx512/kernel_set.hpp says why), whose
// instructions the AVX-512 set's include.
//
// Blocks: an 8 x 512 panel of B (32 KiB) stays in a 48 KiB L1 while 24 x 512
// panels of A stream through it from a 144 x 512 block (576 KiB) held in a 1 MiB
// L2; B's block is 1032 columns wide (4 MiB, in L3). 384 steps per inversion
// block: each block's delayed update is a pass over the whole working table, and
// longer products per tile load C less often.
#include "configurations/avx512/avx512.hpp"

#include "kernels/avx2/kernel_set.hpp"
#include "kernels/avx512/kernel_set.hpp"

namespace tarnvell {
namespace configurations {

Configuration avx512()
{
    Configuration c;
    c.kernels = kernels::avx512::kernel_set;
    c.kernels.gemv = kernels::avx2::kernel_set.gemv;
    c.blocks.mc = 144;
    c.blocks.kc = 512;
    c.blocks.nc = 1032;
    c.settings.small_product_limit = 64;
    c.settings.rows_inversion_limit = 56;
    c.settings.inversion_block_steps = 384;
    return c;
}

} // namespace configurations
} // namespace tarnvell
