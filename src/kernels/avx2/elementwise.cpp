// AVX2 element-wise kernels, four doubles per instruction (-mavx2 only).
#include "kernels/avx2/table.hpp"

#include <immintrin.h>

namespace tarnvell {
namespace kernels {
namespace avx2 {

namespace {

template <class Vector, class Scalar>
void apply(std::ptrdiff_t n, const double* a, const double* b, double* out, Vector vector, Scalar scalar)
{
    std::ptrdiff_t i = 0;
    for (; i + 4 <= n; i += 4)
        _mm256_storeu_pd(out + i, vector(_mm256_loadu_pd(a + i), _mm256_loadu_pd(b + i)));
    for (; i < n; ++i)
        out[i] = scalar(a[i], b[i]);
}

void sum(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    apply(
        n, a, b, out, [](__m256d x, __m256d y) { return _mm256_add_pd(x, y); },
        [](double x, double y) { return x + y; });
}

void difference(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    apply(
        n, a, b, out, [](__m256d x, __m256d y) { return _mm256_sub_pd(x, y); },
        [](double x, double y) { return x - y; });
}

void scale(std::ptrdiff_t n, double factor, double* v)
{
    const __m256d f = _mm256_set1_pd(factor);
    std::ptrdiff_t i = 0;
    for (; i + 4 <= n; i += 4)
        _mm256_storeu_pd(v + i, _mm256_mul_pd(f, _mm256_loadu_pd(v + i)));
    for (; i < n; ++i)
        v[i] = factor * v[i];
}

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

ElementwiseKernels elementwise() { return {sum, difference, scale, equal}; }

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
