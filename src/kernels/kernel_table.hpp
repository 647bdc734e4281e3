// The kernels of one instruction set as a table, and the tables this CPU runs, from
// the registry (registry.cpp). Every table gives the same bits.
#ifndef TARNVELL_SRC_KERNELS_KERNEL_TABLE_HPP
#define TARNVELL_SRC_KERNELS_KERNEL_TABLE_HPP

#include <vector>

#include "kernels/elementwise.hpp"
#include "kernels/elimination.hpp"
#include "kernels/gemm.hpp"
#include "kernels/gemv.hpp"
#include "kernels/small_shapes.hpp"

namespace tarnvell {
namespace kernels {

struct KernelTable {
    const char* name; // the registry entry's, filled in by the registry
    GemmVariant gemm;
    GemvKernel gemv;
    ElementwiseKernels elementwise;
    EliminationKernels elimination;
    SmallShapeKernels small;
    // Steps per block of the blocked inversion: its delayed updates are products
    // with as many steps, so the number follows the product's blocks.
    int inversion_block_steps;
};

// The table for this CPU: the widest instruction set it supports.
const KernelTable& active_kernels();
// Every table this CPU can run, in the registry's order: the portable one first.
std::vector<KernelTable> available_kernels();

} // namespace kernels
} // namespace tarnvell

#endif
