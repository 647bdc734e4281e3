// AMD Zen 3 (family 25, models 0x00-0x0F, 0x20-0x2F and 0x40-0x5F; the other models
// of family 25 are Zen 4, which has AVX-512 and takes those kernels). Its own
// configuration so that it can be tuned apart from other AVX2 CPUs; until it is,
// the numbers are the AVX2 configuration's, carried over: its blocks were measured
// on an AMD EPYC Zen 3 (family 25 model 1), its small-shape limits on AMD Zen 5. No
// Zen 3 was at hand to measure anything since.
#include "kernels/avx2/kernel_set.hpp"
#include "kernels/configs/configuration.hpp"

namespace tarnvell {
namespace kernels {
namespace configs {

namespace {

bool has_avx2(const Cpu& cpu) { return cpu.avx2; }

bool is_zen3(const Cpu& cpu)
{
    const int m = cpu.model;
    return cpu.vendor == Vendor::amd && cpu.family == 25 &&
           (m <= 0x0F || (m >= 0x20 && m <= 0x2F) || (m >= 0x40 && m <= 0x5F));
}

} // namespace

Configuration zen3()
{
    Configuration c;
    c.name = "zen3";
    c.kernels = avx2::kernel_set;
    c.settings.blocks.mc = 144;
    c.settings.blocks.kc = 256;
    c.settings.blocks.nc = 1032;
    c.settings.small_product_limit = 48;
    c.settings.rows_inversion_limit = 48;
    c.settings.inversion_block_steps = 96;
    c.rank.tuned_for = Rank::TunedFor::cpu_model;
    c.rank.vector_bits = 256;
    c.has_instructions = has_avx2;
    c.tuned_for = is_zen3;
    return c;
}

} // namespace configs
} // namespace kernels
} // namespace tarnvell
