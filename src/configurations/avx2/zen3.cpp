// AMD Zen 3 (family 25, models 0x00-0x0F, 0x20-0x2F and 0x40-0x5F; the other models
// of family 25 are Zen 4, which has AVX-512 and takes those kernels). Its own
// configuration so that it can be tuned apart from other AVX2 CPUs; until it is,
// it takes the AVX2 configuration's numbers: its blocks were measured on an AMD
// EPYC Zen 3 (family 25 model 1), its small-shape limits on AMD Zen 5. No Zen 3 was
// at hand to measure anything since.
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
    c.tuned_for = is_zen3;
    return c;
}

} // namespace configurations
} // namespace tarnvell
