// B's packing for AVX-512 tiles eight columns wide. The panels are the same as
// pack_b<8>'s; whole panels of a column table go eight steps at a time through an
// 8 x 8 transpose in registers, because element-by-element copies are limited to
// one store per value. Include only from a file compiled for AVX-512F.
#ifndef TARNVELL_SRC_KERNELS_AVX512_GEMM_PACKING_HPP
#define TARNVELL_SRC_KERNELS_AVX512_GEMM_PACKING_HPP

#include <immintrin.h>

#include "kernels/gemm_packing.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage, as in gemm_packing.hpp.
namespace {

// Steps p to p + 7 of eight columns to eight consecutive panel steps of eight
// values. Three rounds of shuffles, each halving the distance between a value's
// place in its column and its place in its step: pairs of columns within 128-bit
// lanes, then lanes across four columns, then across all eight.
//
// The shuffles are the masked forms with every lane selected: the same instructions
// as the plain ones, whose intrinsics in GCC 12 pass an undefined source and draw a
// spurious uninitialised-value warning.
inline void transpose_eight_steps(const double* const* src, std::ptrdiff_t p, double* out)
{
    constexpr __mmask8 all = 0xFF;
    __m512d c[8];
    for (int j = 0; j < 8; ++j)
        c[j] = _mm512_loadu_pd(src[j] + p);
    // pairs[2i] holds steps 0, 2, 4, 6 of columns 2i and 2i + 1; pairs[2i + 1] the odd
    // steps.
    __m512d pairs[8];
    for (int i = 0; i < 4; ++i) {
        pairs[2 * i] = _mm512_mask_unpacklo_pd(c[2 * i], all, c[2 * i], c[2 * i + 1]);
        pairs[2 * i + 1] = _mm512_mask_unpackhi_pd(c[2 * i], all, c[2 * i], c[2 * i + 1]);
    }
    // quads[4h + r]: columns 4h to 4h + 3 at steps r and r + 4, where r is 0, 2, 1, 3
    // for r's index 0, 1, 2, 3 (lanes 0 and 2 of two pairs, then lanes 1 and 3).
    __m512d quads[8];
    for (int h = 0; h < 2; ++h)
        for (int parity = 0; parity < 2; ++parity) {
            const __m512d low = pairs[4 * h + parity], high = pairs[4 * h + 2 + parity];
            quads[4 * h + 2 * parity] = _mm512_mask_shuffle_f64x2(low, all, low, high, 0x88);
            quads[4 * h + 2 * parity + 1] = _mm512_mask_shuffle_f64x2(low, all, low, high, 0xDD);
        }
    constexpr int step_of_quad[4] = {0, 2, 1, 3};
    for (int r = 0; r < 4; ++r) {
        const int s = step_of_quad[r];
        _mm512_storeu_pd(out + 8 * s, _mm512_mask_shuffle_f64x2(quads[r], all, quads[r], quads[4 + r], 0x88));
        _mm512_storeu_pd(out + 8 * (s + 4),
                         _mm512_mask_shuffle_f64x2(quads[r], all, quads[r], quads[4 + r], 0xDD));
    }
}

// Packs steps [0, kc) x columns [0, cols) of B into panels of eight columns, as
// pack_b<8> does.
void pack_b_8_avx512(const Operand& b, std::ptrdiff_t kc, std::ptrdiff_t cols, double* out)
{
    pack_b_transposed<8, 8>(b, kc, cols, out, [](const double* const* src, std::ptrdiff_t p, double* to) {
        transpose_eight_steps(src, p, to);
    });
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
