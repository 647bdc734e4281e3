#include "configurations/cpu.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>

#include <cstdint>
#endif

namespace tarnvell {
namespace configurations {

#if defined(__x86_64__) || defined(__i386__)

namespace {

struct Registers {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
};

// Leaf `leaf`, subleaf `subleaf`; all zero past the highest leaf the CPU has.
Registers cpuid(unsigned leaf, unsigned subleaf = 0)
{
    Registers r;
    if (__get_cpuid_count(leaf, subleaf, &r.eax, &r.ebx, &r.ecx, &r.edx) == 0)
        return Registers();
    return r;
}

// The register state the operating system saves (XCR0), read only where CPUID
// says it may be (OSXSAVE). Written as the instruction, which needs no flag.
std::uint64_t saved_state(const Registers& leaf1)
{
    if ((leaf1.ecx & (1u << 27)) == 0)
        return 0;
    unsigned low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (std::uint64_t{high} << 32) | low;
}

bool is(const Registers& leaf0, const char (&vendor)[13])
{
    const unsigned parts[] = {leaf0.ebx, leaf0.edx, leaf0.ecx};
    for (int i = 0; i < 12; ++i)
        if (static_cast<char>(parts[i / 4] >> (8 * (i % 4))) != vendor[i])
            return false;
    return true;
}

} // namespace

Cpu this_cpu()
{
    Cpu cpu;
    const Registers leaf0 = cpuid(0);
    cpu.vendor = is(leaf0, "AuthenticAMD")   ? Vendor::amd
                 : is(leaf0, "GenuineIntel") ? Vendor::intel
                                             : Vendor::other;
    const Registers leaf1 = cpuid(1);
    const int base_family = static_cast<int>((leaf1.eax >> 8) & 0xF);
    const int base_model = static_cast<int>((leaf1.eax >> 4) & 0xF);
    cpu.family = base_family == 0xF ? base_family + static_cast<int>((leaf1.eax >> 20) & 0xFF) : base_family;
    cpu.model = base_family == 0x6 || base_family == 0xF
                    ? base_model + (static_cast<int>((leaf1.eax >> 16) & 0xF) << 4)
                    : base_model;

    const std::uint64_t state = saved_state(leaf1);
    constexpr std::uint64_t vector_state = 0x6;  // SSE and AVX registers
    constexpr std::uint64_t avx512_state = 0xE0; // mask registers and the upper 512-bit ones
    const bool avx = (leaf1.ecx & (1u << 28)) != 0 && (state & vector_state) == vector_state;
    const Registers leaf7 = cpuid(7);
    kernels::Instructions& has = cpu.instructions;
    has.avx2 = avx && (leaf7.ebx & (1u << 5)) != 0;
    has.avx512f = has.avx2 && (leaf7.ebx & (1u << 16)) != 0 && (state & avx512_state) == avx512_state;
    return cpu;
}

#else

Cpu this_cpu() { return Cpu(); }

#endif

} // namespace configurations
} // namespace tarnvell
