// AMD Zen 5 (family 26), whose 512-bit units are full width. Its numbers are the
// AVX-512 configuration's, measured here on an AMD EPYC, family 26 model 2, one
// core of a KVM guest (docs/performance.md, "Configurations and their tuning"):
// - Blocks: an 8 x 512 panel of B (32 KiB) stays in the 48 KiB L1 while 24 x 512
//   panels of A stream through it from a 144 x 512 block (576 KiB) held in the 1 MiB
//   L2; B's block is 1032 columns wide (4 MiB, in L3). The rate of a 1024 product
//   is flat within a few percent from 96 to 240 rows and 256 to 768 steps.
// - Small shapes: products up to 64 and inversions up to 56 in the small-shape
//   kernels, where the measurements put their crossing with the blocked paths.
// - 384 steps per inversion block: each block's delayed update is a pass over the
//   whole working table, and longer products per tile load C less often. In one
//   process 384 was 4% to 5% faster than 192 at n = 1024 and 3% at 2048 (192 had
//   been 12% faster than 96 at 2048); 288 was no faster, 512 slower at 1024.
#include "configurations/avx512/avx512.hpp"

namespace tarnvell {
namespace configurations {

namespace {

bool is_zen5(const Cpu& cpu) { return cpu.vendor == Vendor::amd && cpu.family == 26; }

} // namespace

Configuration zen5()
{
    Configuration c = avx512();
    c.tuned_for = is_zen5;
    return c;
}

} // namespace configurations
} // namespace tarnvell
