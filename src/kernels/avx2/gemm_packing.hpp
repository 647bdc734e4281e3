// B's packing for AVX2 tiles six columns wide. The panels are the same as
// pack_b<6>'s; whole panels of a column table go four steps at a time through a
// 4 x 6 transpose in registers, because element-by-element copies are limited to
// one store per value. Include only from a file compiled for AVX2.
#ifndef TARNVELL_SRC_KERNELS_AVX2_GEMM_PACKING_HPP
#define TARNVELL_SRC_KERNELS_AVX2_GEMM_PACKING_HPP

#include <immintrin.h>

#include "kernels/gemm_packing.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage, as in gemm_packing.hpp.
namespace {

// Steps p to p + 3 of six columns to four consecutive panel steps of six values.
inline void transpose_four_steps(const double* const* src, std::ptrdiff_t p, double* out)
{
    const __m256d c0 = _mm256_loadu_pd(src[0] + p), c1 = _mm256_loadu_pd(src[1] + p);
    const __m256d c2 = _mm256_loadu_pd(src[2] + p), c3 = _mm256_loadu_pd(src[3] + p);
    const __m256d c4 = _mm256_loadu_pd(src[4] + p), c5 = _mm256_loadu_pd(src[5] + p);
    // Two columns side by side per 128-bit lane: unpacklo at steps 0 (low lane)
    // and 2 (high lane), unpackhi at steps 1 and 3; the permutes then join the
    // lanes of one step.
    const __m256d even01 = _mm256_unpacklo_pd(c0, c1), odd01 = _mm256_unpackhi_pd(c0, c1);
    const __m256d even23 = _mm256_unpacklo_pd(c2, c3), odd23 = _mm256_unpackhi_pd(c2, c3);
    const __m256d even45 = _mm256_unpacklo_pd(c4, c5), odd45 = _mm256_unpackhi_pd(c4, c5);
    _mm256_storeu_pd(out, _mm256_permute2f128_pd(even01, even23, 0x20));
    _mm_storeu_pd(out + 4, _mm256_castpd256_pd128(even45));
    _mm256_storeu_pd(out + 6, _mm256_permute2f128_pd(odd01, odd23, 0x20));
    _mm_storeu_pd(out + 10, _mm256_castpd256_pd128(odd45));
    _mm256_storeu_pd(out + 12, _mm256_permute2f128_pd(even01, even23, 0x31));
    _mm_storeu_pd(out + 16, _mm256_extractf128_pd(even45, 1));
    _mm256_storeu_pd(out + 18, _mm256_permute2f128_pd(odd01, odd23, 0x31));
    _mm_storeu_pd(out + 22, _mm256_extractf128_pd(odd45, 1));
}

// Packs steps [0, kc) x columns [0, cols) of B into panels of six columns, as
// pack_b<6> does.
void pack_b_6_avx2(const Operand& b, std::ptrdiff_t kc, std::ptrdiff_t cols, double* out)
{
    pack_b_transposed<6, 4>(b, kc, cols, out, [](const double* const* src, std::ptrdiff_t p, double* to) {
        transpose_four_steps(src, p, to);
    });
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
