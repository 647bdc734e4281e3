// A configuration: the kernels it takes, the numbers that tune them, and the CPU
// those numbers are meant for, from which the registry makes its kernel table.
// Each is the function `Configuration <name>()` of configurations/<kernel
// set>/<name>.cpp, compiled at the baseline whenever that kernel set is built; the
// build lists every such file in the registry's table under its name
// (cmake/KernelSets.cmake).
#ifndef TARNVELL_SRC_CONFIGURATIONS_CONFIGURATION_HPP
#define TARNVELL_SRC_CONFIGURATIONS_CONFIGURATION_HPP

#include "configurations/cpu.hpp"
#include "kernels/gemm.hpp"
#include "kernels/kernel_set.hpp"
#include "kernels/settings.hpp"

namespace tarnvell {
namespace configurations {

struct Configuration {
    // Its kernels, with the instructions they need (kernels.instructions), which
    // every configuration of the set checks.
    kernels::KernelSet kernels;
    kernels::GemmBlocks blocks;
    kernels::Settings settings;
    // Whether the numbers are meant for this CPU, by its identity (vendor, family,
    // model); nullptr in a kernel set's own configuration, meant for every CPU with
    // its instructions.
    bool (*tuned_for)(const Cpu&) = nullptr;
};

// Whether the CPU runs every kernel the configuration takes.
inline bool has_instructions(const Configuration& c, const Cpu& cpu)
{
    const kernels::Instructions &need = c.kernels.instructions, &has = cpu.instructions;
    return (has.avx2 || !need.avx2) && (has.avx512f || !need.avx512f);
}

// Whether the CPU passes both checks: the configuration may run there.
inline bool passes(const Configuration& c, const Cpu& cpu)
{
    return has_instructions(c, cpu) && (c.tuned_for == nullptr || c.tuned_for(cpu));
}

// Of the configurations a CPU passes, the one of the highest rank runs: first by
// what it is tuned for (one CPU above every CPU of an instruction set), then by the
// width of its vectors. Two configurations of the same rank must not both pass on
// any CPU.
struct Rank {
    bool tuned_for_a_cpu = false;
    int vector_bits = 0;
};

inline Rank rank_of(const Configuration& c) { return {c.tuned_for != nullptr, c.kernels.vector_bits}; }

inline bool above(const Rank& x, const Rank& y)
{
    if (x.tuned_for_a_cpu != y.tuned_for_a_cpu)
        return x.tuned_for_a_cpu;
    return x.vector_bits > y.vector_bits;
}

inline bool operator==(const Rank& x, const Rank& y)
{
    return x.tuned_for_a_cpu == y.tuned_for_a_cpu && x.vector_bits == y.vector_bits;
}

} // namespace configurations
} // namespace tarnvell

#endif
