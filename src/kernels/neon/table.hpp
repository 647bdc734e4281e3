// The Advanced SIMD (NEON) kernels: 2-wide vectors of doubles. Advanced SIMD is part
// of the base 64-bit ARM architecture, so the table needs no flags and no check.
#ifndef TARNVELL_SRC_KERNELS_NEON_TABLE_HPP
#define TARNVELL_SRC_KERNELS_NEON_TABLE_HPP

#include "kernels/kernel_table.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

GemmVariant gemm_8x6();
void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y);
ElementwiseKernels elementwise();
EliminationKernels elimination();
SmallShapeKernels small_shapes();

KernelTable table();

} // namespace neon
} // namespace kernels
} // namespace tarnvell

#endif
