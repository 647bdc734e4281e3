// The one place that knows which kernel variants run: a table of them, chosen once
// from what the CPU reports it supports. Every variant gives the same bits.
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
    const char* name;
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
// Every table this CPU can run, the portable one first.
std::vector<KernelTable> available_kernels();

} // namespace kernels
} // namespace tarnvell

#endif
