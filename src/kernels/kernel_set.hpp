// The code of one instruction set, its kernel set: the kernels of every kind, as
// constant data that any code may read (a kernel set's folder defines it with its
// instruction set's flags, but reading it runs none of its instructions). A
// configuration (configs/) takes a set, or kernels of several, and adds its
// tuning. Only a CPU that passed the configuration's check calls the kernels.
#ifndef TARNVELL_SRC_KERNELS_KERNEL_SET_HPP
#define TARNVELL_SRC_KERNELS_KERNEL_SET_HPP

#include "kernels/elementwise.hpp"
#include "kernels/elimination.hpp"
#include "kernels/gemm.hpp"
#include "kernels/gemv.hpp"
#include "kernels/small_shapes.hpp"

namespace tarnvell {
namespace kernels {

struct KernelSet {
    const GemmTile* tile = nullptr; // the blocked product's register tile
    // The matrix-vector product; nullptr in a set that leaves it to another's, and
    // then every configuration of the set names the one it takes.
    GemvKernel gemv = nullptr;
    const ElementwiseKernels* elementwise = nullptr;
    const EliminationKernels* elimination = nullptr;
    SmallProduct small_product = nullptr;
};

} // namespace kernels
} // namespace tarnvell

#endif
