// The Advanced SIMD (NEON) kernel set: 2-wide vectors of doubles. Advanced SIMD is
// part of the base 64-bit ARM architecture, so the set needs no flags and no check.
#ifndef TARNVELL_SRC_KERNELS_NEON_KERNEL_SET_HPP
#define TARNVELL_SRC_KERNELS_NEON_KERNEL_SET_HPP

#include "kernels/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

extern const GemmTile tile_8x6;
void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y);
extern const ElementwiseKernels elementwise;
extern const EliminationKernels elimination;
extern const HouseholderKernels householder;
void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c);

extern const KernelSet kernel_set;

} // namespace neon
} // namespace kernels
} // namespace tarnvell

#endif
