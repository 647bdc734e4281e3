// AVX2 matrix-vector kernel: eight columns per pass over y, their eight values
// broadcast once per pass, sixteen rows per step in four 4-wide registers, so y is
// loaded and stored once per eight columns while the columns stream from memory
// and four independent sums hide the add latency. Separate multiply and add,
// -mavx2 only.
#include "kernels/avx2/table.hpp"

#include <immintrin.h>

namespace tarnvell {
namespace kernels {
namespace avx2 {

namespace {

constexpr std::ptrdiff_t width = 8;

// Adds the terms of columns a[0], ..., a[count - 1] to every y[i], in column order.
template <int count>
void columns_pass(std::ptrdiff_t rows, const double* const* a, const double* v, double* y)
{
    __m256d vc[std::size_t{count}];
    for (int c = 0; c < count; ++c)
        vc[c] = _mm256_broadcast_sd(v + c);
    std::ptrdiff_t i = 0;
    for (; i + 16 <= rows; i += 16) {
        __m256d s0 = _mm256_loadu_pd(y + i), s1 = _mm256_loadu_pd(y + i + 4);
        __m256d s2 = _mm256_loadu_pd(y + i + 8), s3 = _mm256_loadu_pd(y + i + 12);
        for (int c = 0; c < count; ++c) {
            s0 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(a[c] + i), vc[c]), s0);
            s1 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(a[c] + i + 4), vc[c]), s1);
            s2 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(a[c] + i + 8), vc[c]), s2);
            s3 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(a[c] + i + 12), vc[c]), s3);
        }
        _mm256_storeu_pd(y + i, s0);
        _mm256_storeu_pd(y + i + 4, s1);
        _mm256_storeu_pd(y + i + 8, s2);
        _mm256_storeu_pd(y + i + 12, s3);
    }
    for (; i + 4 <= rows; i += 4) {
        __m256d s = _mm256_loadu_pd(y + i);
        for (int c = 0; c < count; ++c)
            s = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(a[c] + i), vc[c]), s);
        _mm256_storeu_pd(y + i, s);
    }
    for (; i < rows; ++i) {
        double s = y[i];
        for (int c = 0; c < count; ++c)
            s = a[c][i] * v[c] + s;
        y[i] = s;
    }
}

} // namespace

void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y)
{
    std::ptrdiff_t j = 0;
    for (; j + width <= cols; j += width)
        columns_pass<width>(rows, columns + j, v + j, y);
    for (; j < cols; ++j)
        columns_pass<1>(rows, columns + j, v + j, y);
}

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
