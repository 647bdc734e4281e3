// The NEON kernels on every 64-bit ARM CPU, where Advanced SIMD is part of the base
// architecture. Chosen from the cache sizes, not measured on ARM hardware:
// - Blocks, for 64 KiB of L1 data cache and 1 MiB of L2 per core (Neoverse N1 and
//   V1; Apple M cores have 128 KiB of L1 and a larger shared L2): a 6 x 256 panel of
//   B (12 KiB) stays in L1 while 8 x 256 panels of A (16 KiB each) stream through
//   it, together well under half of L1, from a 192 x 256 block of A (384 KiB) that
//   stays in L2 with room for B's panels and C's tiles passing through. B's block is
//   1032 columns wide (2 MiB), read from the shared last-level cache once per block
//   of A.
// - Small shapes up to 48: A, B and C of a product (18 KiB each) fit the 64 KiB L1
//   of Neoverse N1 and V1, and so does the rows way's table of W and R (36 KiB); the
//   AVX2 configuration, whose limits were measured, stops at the same sizes.
// - 96 steps per inversion block, as for the other configurations whose product
//   blocks run 256 steps deep.
#include "configurations/configuration.hpp"
#include "kernels/neon/kernel_set.hpp"

namespace tarnvell {
namespace configurations {

Configuration neon()
{
    Configuration c;
    c.kernels = kernels::neon::kernel_set;
    c.blocks.mc = 192;
    c.blocks.kc = 256;
    c.blocks.nc = 1032;
    c.settings.small_product_limit = 48;
    c.settings.rows_inversion_limit = 48;
    c.settings.inversion_block_steps = 96;
    return c;
}

} // namespace configurations
} // namespace tarnvell
