// The AVX-512 kernel set: 8-wide vectors, compiled with -mavx512f. Its kernels run
// only on a CPU that reports AVX-512F and AVX2; its data may be read anywhere. It
// has no matrix-vector kernel: with one load per multiply and add that product is
// a matter of load bandwidth, which 512-bit loads do not raise on AMD Zen 5 (an
// AVX-512 variant measured 0.64x to 1.11x the AVX2 one), so its configurations
// take AVX2's.
#ifndef TARNVELL_SRC_KERNELS_AVX512_KERNEL_SET_HPP
#define TARNVELL_SRC_KERNELS_AVX512_KERNEL_SET_HPP

#include "kernels/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

extern const GemmTile tile_24x8;
extern const ElementwiseKernels elementwise;
extern const EliminationKernels elimination;
extern const HouseholderKernels householder;
void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c);

extern const KernelSet kernel_set;

} // namespace avx512
} // namespace kernels
} // namespace tarnvell

#endif
