// The SIMD128 kernels: WebAssembly's 128-bit vectors, two doubles each, compiled
// with -msimd128. WebAssembly cannot test for SIMD at run time (a module holding
// SIMD instructions does not load on an engine without them), so this table is
// chosen when the library is built.
#ifndef TARNVELL_SRC_KERNELS_SIMD128_TABLE_HPP
#define TARNVELL_SRC_KERNELS_SIMD128_TABLE_HPP

#include "kernels/kernel_table.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

GemmVariant gemm_4x4();
void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y);
ElementwiseKernels elementwise();
EliminationKernels elimination();
SmallShapeKernels small_shapes();

KernelTable table();

} // namespace simd128
} // namespace kernels
} // namespace tarnvell

#endif
