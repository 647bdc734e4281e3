// The portable kernel set: plain C++ at the baseline instruction set, for every
// CPU.
#ifndef TARNVELL_SRC_KERNELS_PORTABLE_KERNEL_SET_HPP
#define TARNVELL_SRC_KERNELS_PORTABLE_KERNEL_SET_HPP

#include "kernels/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

extern const GemmTile tile_4x4;
void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y);
extern const ElementwiseKernels elementwise;
extern const EliminationKernels elimination;
extern const HouseholderKernels householder;
void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c);

extern const KernelSet kernel_set;

} // namespace portable
} // namespace kernels
} // namespace tarnvell

#endif
