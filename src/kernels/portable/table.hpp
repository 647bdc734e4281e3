// The portable kernels: plain C++ at the baseline instruction set, for every CPU.
#ifndef TARNVELL_SRC_KERNELS_PORTABLE_TABLE_HPP
#define TARNVELL_SRC_KERNELS_PORTABLE_TABLE_HPP

#include "kernels/kernel_table.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

GemmVariant gemm_4x4();
void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y);
ElementwiseKernels elementwise();
EliminationKernels elimination();
SmallShapeKernels small_shapes();

KernelTable table();

} // namespace portable
} // namespace kernels
} // namespace tarnvell

#endif
