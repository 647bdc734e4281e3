// The registry: every configuration the build compiles, and the choice among them
// that active_kernels() makes for this CPU.
#ifndef TARNVELL_SRC_CONFIGURATIONS_REGISTRY_HPP
#define TARNVELL_SRC_CONFIGURATIONS_REGISTRY_HPP

#include "configurations/configuration.hpp"
#include "configurations/cpu.hpp"
#include "kernels/kernel_table.hpp"

namespace tarnvell {
namespace configurations {

// A configuration as the build lists it: its name, which is its file's, and the
// function that makes it.
struct Listed {
    const char* name;
    Configuration (*make)();
};

struct Listing {
    const Listed* first;
    const Listed* last;
    const Listed* begin() const { return first; }
    const Listed* end() const { return last; }
};

// Every configuration of every kernel set the build compiles, in the order of the
// kernel sets' folders and of the files in each: the table that
// cmake/KernelSets.cmake writes from the files it compiles.
Listing built_configurations();

// The table of the configuration of the highest rank that cpu passes.
kernels::KernelTable table_for(const Cpu& cpu);

} // namespace configurations
} // namespace tarnvell

#endif
