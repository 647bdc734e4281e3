// A configuration: its name, the kernels it takes, its settings, its rank, and its
// two checks on the CPU, from which the registry makes its kernel table. Each lives
// in configs/<kernel set>/<name>.cpp, compiled at the baseline whenever that kernel
// set is built, and is listed in registry.cpp.
#ifndef TARNVELL_SRC_KERNELS_CONFIGS_CONFIGURATION_HPP
#define TARNVELL_SRC_KERNELS_CONFIGS_CONFIGURATION_HPP

#include "kernels/configs/cpu.hpp"
#include "kernels/kernel_set.hpp"
#include "kernels/settings.hpp"

namespace tarnvell {
namespace kernels {
namespace configs {

// Of the configurations whose checks a CPU passes, the one of the highest rank runs:
// first by what it is tuned for (a CPU family or model above an instruction set
// alone), then by the width of its vectors. Two configurations of the same rank
// must not both pass on any CPU.
struct Rank {
    enum class TunedFor { instruction_set, cpu_model };
    TunedFor tuned_for = TunedFor::instruction_set;
    int vector_bits = 0;
};

struct Configuration {
    const char* name = nullptr;
    KernelSet kernels;
    Settings settings;
    Rank rank;
    // Whether the CPU runs every kernel it takes: their instruction sets and saved
    // registers. The kernel tests run every configuration that passes this.
    bool (*has_instructions)(const Cpu&) = nullptr;
    // Whether the settings are meant for this CPU; every CPU for a configuration of
    // an instruction set alone.
    bool (*tuned_for)(const Cpu&) = nullptr;
};

// For the checks of configurations that every CPU of their architecture passes.
inline bool every_cpu(const Cpu&) { return true; }

} // namespace configs
} // namespace kernels
} // namespace tarnvell

#endif
