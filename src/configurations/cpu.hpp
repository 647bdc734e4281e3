// What a configuration's checks read: the CPU's own report through CPUID, and
// nothing else (no file, no environment, no override).
#ifndef TARNVELL_SRC_CONFIGURATIONS_CPU_HPP
#define TARNVELL_SRC_CONFIGURATIONS_CPU_HPP

#include "kernels/instructions.hpp"

namespace tarnvell {
namespace configurations {

enum class Vendor { amd, intel, other };

struct Cpu {
    Vendor vendor = Vendor::other;
    // CPUID's display family and model: the base fields with the extended ones
    // added where the vendors' manuals say (family 15, and model for families 6
    // and 15). AMD Zen 3 and Zen 4 are family 25, Zen 5 family 26.
    int family = 0;
    int model = 0;
    // Instruction sets the CPU reports and whose registers the operating system
    // saves (XGETBV): AVX2 (and AVX) with the 256-bit state; AVX-512F with AVX2 and
    // the 512-bit and mask state as well.
    kernels::Instructions instructions;
};

// This CPU on x86; elsewhere the defaults (no vendor, no x86 instruction set).
Cpu this_cpu();

} // namespace configurations
} // namespace tarnvell

#endif
