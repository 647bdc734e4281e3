// The SIMD128 kernel set: WebAssembly's 128-bit vectors, two doubles each, compiled
// with -msimd128. WebAssembly cannot test for SIMD at run time (a module holding
// SIMD instructions does not load on an engine without them), so the build decides
// whether the module holds this set (TARNVELL_WASM_SIMD).
#ifndef TARNVELL_SRC_KERNELS_SIMD128_KERNEL_SET_HPP
#define TARNVELL_SRC_KERNELS_SIMD128_KERNEL_SET_HPP

#include "kernels/kernel_set.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

extern const GemmTile tile_4x4;
void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y);
extern const ElementwiseKernels elementwise;
extern const EliminationKernels elimination;
extern const HouseholderKernels householder;
void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c);

extern const KernelSet kernel_set;

} // namespace simd128
} // namespace kernels
} // namespace tarnvell

#endif
