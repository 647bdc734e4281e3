// AVX2 elimination steps, four doubles per instruction (-mavx2 only). Multiply and
// subtract stay separate instructions, each rounded, never FMA.
#include "matrix/kernels/elimination.hpp"

#include <immintrin.h>

namespace tarnvell {
namespace kernels {

namespace {

// x(i) = x(i) - xk * f(i) for i from begin to end - 1.
void eliminate_range(double* x, const double* f, double xk, std::ptrdiff_t begin, std::ptrdiff_t end)
{
    const __m256d s = _mm256_set1_pd(xk);
    std::ptrdiff_t i = begin;
    for (; i + 4 <= end; i += 4)
        _mm256_storeu_pd(x + i,
                         _mm256_sub_pd(_mm256_loadu_pd(x + i), _mm256_mul_pd(s, _mm256_loadu_pd(f + i))));
    for (; i < end; ++i)
        x[i] = x[i] - xk * f[i];
}

void normalise_and_eliminate(double* x, const double* f, std::ptrdiff_t k, std::ptrdiff_t n, double d)
{
    const double xk = x[k] / d;
    x[k] = xk;
    eliminate_range(x, f, xk, 0, k);
    eliminate_range(x, f, xk, k + 1, n);
}

// Sixteen values of x stay in four registers through all the steps, so each is
// loaded and stored once; then four at a time, then one.
void subtract_rows(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                   std::ptrdiff_t steps, std::ptrdiff_t count)
{
    std::ptrdiff_t q0 = 0;
    for (; q0 + 16 <= count; q0 += 16) {
        __m256d x0 = _mm256_loadu_pd(x + q0), x1 = _mm256_loadu_pd(x + q0 + 4);
        __m256d x2 = _mm256_loadu_pd(x + q0 + 8), x3 = _mm256_loadu_pd(x + q0 + 12);
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count) {
            const __m256d f = _mm256_broadcast_sd(factors + t * factor_step);
            x0 = _mm256_sub_pd(x0, _mm256_mul_pd(_mm256_loadu_pd(row), f));
            x1 = _mm256_sub_pd(x1, _mm256_mul_pd(_mm256_loadu_pd(row + 4), f));
            x2 = _mm256_sub_pd(x2, _mm256_mul_pd(_mm256_loadu_pd(row + 8), f));
            x3 = _mm256_sub_pd(x3, _mm256_mul_pd(_mm256_loadu_pd(row + 12), f));
        }
        _mm256_storeu_pd(x + q0, x0), _mm256_storeu_pd(x + q0 + 4, x1);
        _mm256_storeu_pd(x + q0 + 8, x2), _mm256_storeu_pd(x + q0 + 12, x3);
    }
    for (; q0 + 4 <= count; q0 += 4) {
        __m256d x0 = _mm256_loadu_pd(x + q0);
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count)
            x0 = _mm256_sub_pd(
                x0, _mm256_mul_pd(_mm256_loadu_pd(row), _mm256_broadcast_sd(factors + t * factor_step)));
        _mm256_storeu_pd(x + q0, x0);
    }
    for (std::ptrdiff_t q = q0; q < count; ++q) {
        double v = x[q];
        for (std::ptrdiff_t t = 0; t < steps; ++t)
            v = v - rows[t * count + q] * factors[t * factor_step];
        x[q] = v;
    }
}

} // namespace

EliminationKernels elimination_avx2() { return {normalise_and_eliminate, subtract_rows}; }

} // namespace kernels
} // namespace tarnvell
