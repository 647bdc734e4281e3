// The AVX-512 kernels: 8-wide vectors, compiled with -mavx512f and run only where
// the CPU reports AVX-512F and AVX2 (the matrix-vector product is AVX2's).
#ifndef TARNVELL_SRC_KERNELS_AVX512_TABLE_HPP
#define TARNVELL_SRC_KERNELS_AVX512_TABLE_HPP

#include "kernels/kernel_table.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

GemmVariant gemm_24x8();
ElementwiseKernels elementwise();
EliminationKernels elimination();
SmallShapeKernels small_shapes();

KernelTable table();

} // namespace avx512
} // namespace kernels
} // namespace tarnvell

#endif
