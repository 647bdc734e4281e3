// AVX2 matrix-vector kernel: eight columns per pass over y, eight rows per step in
// two 4-wide registers, so y is loaded and stored once per eight columns while the
// columns stream from memory. Separate multiply and add, -mavx2 only.
#include "matrix/kernels/gemv.hpp"

#include <immintrin.h>

namespace tarnvell {
namespace kernels {

namespace {

constexpr std::ptrdiff_t width = 8;

// Adds the terms of columns a[0], ..., a[count - 1] to every y[i], in column order.
template <int count>
void columns_pass(std::ptrdiff_t rows, const double* const* a, const double* v, double* y)
{
    std::ptrdiff_t i = 0;
    for (; i + 8 <= rows; i += 8) {
        __m256d s0 = _mm256_loadu_pd(y + i), s1 = _mm256_loadu_pd(y + i + 4);
        for (int c = 0; c < count; ++c) {
            // Broadcast from memory each time: no vector array that could be spilled.
            const __m256d vc = _mm256_broadcast_sd(v + c);
            s0 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(a[c] + i), vc), s0);
            s1 = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(a[c] + i + 4), vc), s1);
        }
        _mm256_storeu_pd(y + i, s0);
        _mm256_storeu_pd(y + i + 4, s1);
    }
    for (; i < rows; ++i) {
        double s = y[i];
        for (int c = 0; c < count; ++c)
            s = a[c][i] * v[c] + s;
        y[i] = s;
    }
}

} // namespace

void gemv_avx2(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v,
               double* y)
{
    std::ptrdiff_t j = 0;
    for (; j + width <= cols; j += width)
        columns_pass<width>(rows, columns + j, v + j, y);
    for (; j < cols; ++j)
        columns_pass<1>(rows, columns + j, v + j, y);
}

} // namespace kernels
} // namespace tarnvell
