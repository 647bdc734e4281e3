// The kernels and tuning the library runs with: the table a configuration
// (src/configurations/) builds, and the tables this CPU runs, from the registry
// (src/configurations/registry.cpp). Every table gives the same bits.
#ifndef TARNVELL_SRC_KERNELS_KERNEL_TABLE_HPP
#define TARNVELL_SRC_KERNELS_KERNEL_TABLE_HPP

#include <vector>

#include "kernels/elementwise.hpp"
#include "kernels/elimination.hpp"
#include "kernels/gemm.hpp"
#include "kernels/gemv.hpp"
#include "kernels/householder.hpp"
#include "kernels/settings.hpp"
#include "kernels/small_shapes.hpp"

namespace tarnvell {
namespace kernels {

// A configuration's kernels, copied out of their kernel sets so that each is one
// load away, and its settings.
struct KernelTable {
    const char* name = nullptr; // the configuration's
    GemmVariant gemm;           // the tile and the configuration's cache blocks
    GemvKernel gemv = nullptr;
    ElementwiseKernels elementwise;
    EliminationKernels elimination;
    HouseholderKernels householder;
    SmallProduct small_product = nullptr;
    Settings settings;
};

// The table of the configuration chosen for this CPU (registry.cpp says how), chosen
// at the first call, without allocating.
const KernelTable& active_kernels();
// The tables of every configuration whose instructions this CPU has, whatever CPU
// they are tuned for, each under its own name, in the registry's order: what the
// kernel tests and benchmarks run.
std::vector<KernelTable> available_kernels();

} // namespace kernels
} // namespace tarnvell

#endif
