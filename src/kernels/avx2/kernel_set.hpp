// The AVX2 kernel set: 4-wide vectors, compiled with -mavx2. Its kernels run only
// on a CPU that reports AVX2; its data may be read anywhere.
#ifndef TARNVELL_SRC_KERNELS_AVX2_KERNEL_SET_HPP
#define TARNVELL_SRC_KERNELS_AVX2_KERNEL_SET_HPP

#include "kernels/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

extern const GemmTile tile_8x6;
void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y);
extern const ElementwiseKernels elementwise;
extern const EliminationKernels elimination;
extern const HouseholderKernels householder;
void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c);

extern const KernelSet kernel_set;

} // namespace avx2
} // namespace kernels
} // namespace tarnvell

#endif
