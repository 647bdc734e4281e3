// The code of one instruction set, its kernel set: the kernels of every kind and
// the instructions they need, as constant data that any code may read (a kernel
// set's folder defines it with its instruction set's flags, but reading it runs
// none of its instructions). A configuration (src/configurations/) takes a set, or
// kernels of several, and adds its tuning. Only a CPU that has the set's
// instructions calls the kernels.
#ifndef TARNVELL_SRC_KERNELS_KERNEL_SET_HPP
#define TARNVELL_SRC_KERNELS_KERNEL_SET_HPP

#include "kernels/elementwise.hpp"
#include "kernels/elimination.hpp"
#include "kernels/gemm.hpp"
#include "kernels/gemv.hpp"
#include "kernels/householder.hpp"
#include "kernels/instructions.hpp"
#include "kernels/small_shapes.hpp"

namespace tarnvell {
namespace kernels {

struct KernelSet {
    // What a CPU must run for any of the set's kernels to be called: every
    // configuration taking the set checks it.
    Instructions instructions;
    // The width of its vectors, which ranks its configurations (64 for scalar code).
    int vector_bits = 0;
    const GemmTile* tile = nullptr; // the blocked product's register tile
    // The matrix-vector product; nullptr in a set that leaves it to another's, and
    // then every configuration of the set names the one it takes, from a set whose
    // instructions this one's include.
    GemvKernel gemv = nullptr;
    const ElementwiseKernels* elementwise = nullptr;
    const EliminationKernels* elimination = nullptr;
    const HouseholderKernels* householder = nullptr;
    SmallProduct small_product = nullptr;
};

} // namespace kernels
} // namespace tarnvell

#endif
