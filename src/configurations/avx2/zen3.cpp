// AMD Zen 3 (family 25, models 0x00-0x0F, 0x20-0x2F and 0x40-0x5F; the other models
// of family 25 are Zen 4, which has AVX-512 and takes those kernels). The AVX2
// configuration's small-shape limits (measured on AMD Zen 5), and, measured on an
// AMD EPYC Zen 3 (family 25 model 1) in one process:
// - product blocks of 48 x 512 x 1032: A's block of 192 KiB in L2, a 6 x 512
//   panel of B (24 KiB) in L1. Half as many passes over C as with 256 steps,
//   whose 32 MiB at n = 2048 do not stay in L3: 2% to 5% faster than the AVX2
//   configuration's 144 x 256 at 1024 and 2048;
// - inversion blocks of 192 steps: 2% faster than 96 at n = 1024 and 4% at 2048;
//   256 and 384 were within 1% of it at 2048 and 1% to 3% slower at 1024.
#include "configurations/avx2/avx2.hpp"

namespace tarnvell {
namespace configurations {

namespace {

bool is_zen3(const Cpu& cpu)
{
    const int m = cpu.model;
    return cpu.vendor == Vendor::amd && cpu.family == 25 &&
           (m <= 0x0F || (m >= 0x20 && m <= 0x2F) || (m >= 0x40 && m <= 0x5F));
}

} // namespace

Configuration zen3()
{
    Configuration c = avx2();
    c.blocks.mc = 48;
    c.blocks.kc = 512;
    c.settings.inversion_block_steps = 192;
    c.tuned_for = is_zen3;
    return c;
}

} // namespace configurations
} // namespace tarnvell
