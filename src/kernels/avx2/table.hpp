// The AVX2 kernels: 4-wide vectors, compiled with -mavx2 and run only where the CPU
// reports AVX2.
#ifndef TARNVELL_SRC_KERNELS_AVX2_TABLE_HPP
#define TARNVELL_SRC_KERNELS_AVX2_TABLE_HPP

#include "kernels/kernel_table.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

GemmVariant gemm_8x6();
void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y);
ElementwiseKernels elementwise();
EliminationKernels elimination();
SmallShapeKernels small_shapes();

KernelTable table();

} // namespace avx2
} // namespace kernels
} // namespace tarnvell

#endif
