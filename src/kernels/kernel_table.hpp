// The kernels and tuning the library runs with: the table a configuration
// (configs/) builds, and the tables this CPU runs, from the registry
// (registry.cpp). Every table gives the same bits.
#ifndef TARNVELL_SRC_KERNELS_KERNEL_TABLE_HPP
#define TARNVELL_SRC_KERNELS_KERNEL_TABLE_HPP

#include <vector>

#include "kernels/kernel_set.hpp"
#include "kernels/settings.hpp"

namespace tarnvell {
namespace kernels {

struct KernelTable {
    const char* name = nullptr; // the configuration's
    KernelSet kernels;
    Settings settings;

    // The product's tile with the configuration's blocks.
    GemmVariant gemm() const { return {*kernels.tile, settings.blocks}; }
};

// The table of the configuration chosen for this CPU (registry.cpp says how), chosen
// at the first call, without allocating.
const KernelTable& active_kernels();
// The tables of every configuration whose instructions this CPU has, whatever CPU
// they are tuned for, in the registry's order, a table equal to an earlier one left
// out: what the kernel tests and benchmarks run.
std::vector<KernelTable> available_kernels();

} // namespace kernels
} // namespace tarnvell

#endif
