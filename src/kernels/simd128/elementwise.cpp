// SIMD128 element-wise kernels, two doubles per instruction (-msimd128 only).
#include "kernels/simd128/table.hpp"

#include "kernels/elementwise_loops.hpp"
#include "kernels/simd128/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

namespace {

// f64x2.ne holds for unequal pairs and for any NaN, so 0.0 and -0.0 match and NaN
// never does, as with the scalar comparison.
bool equal(std::ptrdiff_t n, const double* a, const double* b)
{
    std::ptrdiff_t i = 0;
    for (; i + 2 <= n; i += 2)
        if (wasm_v128_any_true(wasm_f64x2_ne(Lane2::load(a + i), Lane2::load(b + i))))
            return false;
    for (; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

ElementwiseKernels elementwise() { return {sum<Lane2, 2>, difference<Lane2, 2>, scale<Lane2, 1>, equal}; }

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
