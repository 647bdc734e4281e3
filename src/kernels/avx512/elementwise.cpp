// AVX-512 element-wise kernels, eight doubles per instruction (-mavx512f only).
// Partial steps are masked: a masked-off lane is neither read nor written.
#include "kernels/avx512/kernel_set.hpp"

#include <immintrin.h>

#include "kernels/avx512/lanes.hpp"
#include "kernels/elementwise_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

namespace {

// Sixteen values a step, their four loads issued before either result, then
// eight, then the last few masked.
template <class Operation>
void apply(std::ptrdiff_t n, const double* a, const double* b, double* out, Operation operation)
{
    std::ptrdiff_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m512d x0 = _mm512_loadu_pd(a + i), x1 = _mm512_loadu_pd(a + i + 8);
        const __m512d y0 = _mm512_loadu_pd(b + i), y1 = _mm512_loadu_pd(b + i + 8);
        _mm512_storeu_pd(out + i, operation(x0, y0));
        _mm512_storeu_pd(out + i + 8, operation(x1, y1));
    }
    for (; i + 8 <= n; i += 8)
        _mm512_storeu_pd(out + i, operation(_mm512_loadu_pd(a + i), _mm512_loadu_pd(b + i)));
    if (i < n) {
        const __mmask8 lanes = first_lanes(n - i);
        _mm512_mask_storeu_pd(
            out + i, lanes,
            operation(_mm512_maskz_loadu_pd(lanes, a + i), _mm512_maskz_loadu_pd(lanes, b + i)));
    }
}

void sum(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    apply(n, a, b, out, [](__m512d x, __m512d y) { return _mm512_add_pd(x, y); });
}

void difference(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    apply(n, a, b, out, [](__m512d x, __m512d y) { return _mm512_sub_pd(x, y); });
}

// In place, so a step that straddles two cache lines would load and store both;
// the steps follow v's lines instead. A short vector goes four values at a time
// and then one by one: a masked store's values do not reach a later load of the
// same place before the store completes, which a short vector scaled again soon
// after (v * x * y) would wait for, longer than its whole scaling takes.
void scale(std::ptrdiff_t n, double factor, double* v)
{
    if (n < 16) {
        std::ptrdiff_t i = 0;
        for (; i + 4 <= n; i += 4)
            _mm256_storeu_pd(v + i, _mm256_mul_pd(_mm256_set1_pd(factor), _mm256_loadu_pd(v + i)));
        for (; i < n; ++i)
            v[i] = factor * v[i];
        return;
    }
    const __m512d f = _mm512_set1_pd(factor);
    double* line = lanes_back(v, lanes_before(v));
    along_lines(n, v, [=](std::ptrdiff_t i, __mmask8 lanes) {
        _mm512_mask_storeu_pd(line + i, lanes, _mm512_mul_pd(f, _mm512_maskz_loadu_pd(lanes, line + i)));
    });
}

} // namespace

constexpr ElementwiseKernels elementwise = [] {
    ElementwiseKernels kernels;
    kernels.sum = sum;
    kernels.difference = difference;
    kernels.scale = scale;
    kernels.equal = equal<Lane8, 1, true>;
    return kernels;
}();

} // namespace avx512
} // namespace kernels
} // namespace tarnvell
