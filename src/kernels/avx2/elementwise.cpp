// AVX2 element-wise kernels, four doubles per instruction (-mavx2 only).
#include "kernels/avx2/table.hpp"

#include <immintrin.h>

#include "kernels/avx2/lanes.hpp"
#include "kernels/elementwise_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

namespace {

// The unordered "not equal" holds for unequal pairs and for any NaN, so 0.0 and
// -0.0 match and NaN never does, as with the scalar comparison.
bool equal(std::ptrdiff_t n, const double* a, const double* b)
{
    std::ptrdiff_t i = 0;
    for (; i + 4 <= n; i += 4)
        if (_mm256_movemask_pd(_mm256_cmp_pd(_mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i), _CMP_NEQ_UQ)) !=
            0)
            return false;
    for (; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

ElementwiseKernels elementwise() { return {sum<Lane4, 1>, difference<Lane4, 1>, scale<Lane4, 1>, equal}; }

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
