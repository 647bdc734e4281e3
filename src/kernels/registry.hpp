// The registry's choice for a given CPU, which active_kernels() makes for this one.
#ifndef TARNVELL_SRC_KERNELS_REGISTRY_HPP
#define TARNVELL_SRC_KERNELS_REGISTRY_HPP

#include "kernels/configs/cpu.hpp"
#include "kernels/kernel_table.hpp"

namespace tarnvell {
namespace kernels {

// The table of the configuration of the highest rank whose checks cpu passes.
KernelTable table_for(const configs::Cpu& cpu);

} // namespace kernels
} // namespace tarnvell

#endif
