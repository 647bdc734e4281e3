// The micro-kernel variants, one file each.
#ifndef TARNVELL_SRC_KERNELS_GEMM_VARIANTS_HPP
#define TARNVELL_SRC_KERNELS_GEMM_VARIANTS_HPP

#include "kernels/gemm.hpp"

namespace tarnvell {
namespace kernels {

GemmVariant gemm_portable_4x4();
#if defined(TARNVELL_AVX2_KERNELS)
GemmVariant gemm_avx2_8x6();
#endif
#if defined(TARNVELL_AVX512_KERNELS)
GemmVariant gemm_avx512_24x8();
#endif

} // namespace kernels
} // namespace tarnvell

#endif
