// AVX-512 24 x 8 micro-kernel: twenty-four 8-wide accumulators (24 rows by 8
// columns of C), per step three vector loads of A and eight broadcasts of B. That
// is eleven loads for twenty-four multiplies and twenty-four adds, so the two
// 512-bit arithmetic pipes of each kind set the pace, and the thirty-two vector
// registers hold the tile, A's three vectors, the broadcast and one product.
// Tiles of 16 x 12, 16 x 14, 32 x 6 and 24 x 9 in the same driver measured within
// the run-to-run spread of this one on AMD Zen 5.
//
// Multiply and add (or subtract) are separate instructions, each rounded, as the
// element order requires (-mavx512f only, never FMA).
#include "kernels/avx512/table.hpp"

#include <immintrin.h>

#include "kernels/avx512/gemm_packing.hpp"
#include "kernels/avx512/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

namespace {

constexpr std::ptrdiff_t mr = 24, nr = 8;

template <Update op> inline __m512d combine(__m512d c, __m512d product)
{
    if constexpr (op == Update::subtract)
        return _mm512_sub_pd(c, product);
    else
        return _mm512_add_pd(product, c);
}

// The tile, or with partial its rows [0, rows): then the loads and stores of C are
// masked to them and vectors wholly past them left alone; the arithmetic is the
// same. The whole tile is its own instantiation, with plain loads and stores: the
// masked form, run for whole tiles, made the inversion's products about 15% slower
// on AMD Zen 5.
template <Update op, bool partial>
void rows_of_tile(std::ptrdiff_t kc, const double* a, const double* b, double* const* c, std::ptrdiff_t rows)
{
    __mmask8 mask[3];
    for (int r = 0; r < 3; ++r)
        mask[r] = first_lanes(rows - 8 * r);
    __m512d acc[nr][3];
    for (int j = 0; j < nr; ++j)
        for (int r = 0; r < 3; ++r)
            if (op == Update::assign || (partial && mask[r] == 0))
                acc[j][r] = _mm512_setzero_pd();
            else
                acc[j][r] =
                    partial ? _mm512_maskz_loadu_pd(mask[r], c[j] + 8 * r) : _mm512_loadu_pd(c[j] + 8 * r);
    for (std::ptrdiff_t p = 0; p < kc; ++p, a += mr, b += nr) {
        const __m512d a0 = _mm512_loadu_pd(a), a1 = _mm512_loadu_pd(a + 8), a2 = _mm512_loadu_pd(a + 16);
        for (int j = 0; j < nr; ++j) {
            const __m512d bj = _mm512_set1_pd(b[j]);
            acc[j][0] = combine<op>(acc[j][0], _mm512_mul_pd(a0, bj));
            acc[j][1] = combine<op>(acc[j][1], _mm512_mul_pd(a1, bj));
            acc[j][2] = combine<op>(acc[j][2], _mm512_mul_pd(a2, bj));
        }
    }
    for (int j = 0; j < nr; ++j)
        for (int r = 0; r < 3; ++r)
            if (!partial)
                _mm512_storeu_pd(c[j] + 8 * r, acc[j][r]);
            else if (mask[r] != 0)
                _mm512_mask_storeu_pd(c[j] + 8 * r, mask[r], acc[j][r]);
}

template <Update op> void tile(std::ptrdiff_t kc, const double* a, const double* b, double* const* c)
{
    rows_of_tile<op, false>(kc, a, b, c, mr);
}

template <Update op>
void partial_tile(std::ptrdiff_t kc, const double* a, const double* b, double* const* c, std::ptrdiff_t rows)
{
    rows_of_tile<op, true>(kc, a, b, c, rows);
}

} // namespace

// Blocks: an 8 x 512 panel of B (32 KiB) stays in the 48 KiB L1 while 24 x 512
// panels of A stream through it from a 144 x 512 block (576 KiB) held in the 1 MiB
// L2 of AMD Zen 5; B's block is 1032 columns wide (4 MiB, in L3). Measured on that
// CPU, the rate of a 1024 product is flat within a few percent from 96 to 240 rows
// and 256 to 768 steps; other AVX-512 CPUs take the same sizes.
GemmVariant gemm_24x8()
{
    return {"avx512 24x8",
            mr,
            nr,
            144,
            512,
            1032,
            tile<Update::add>,
            tile<Update::subtract>,
            tile<Update::assign>,
            pack_a<mr>,
            pack_b_8_avx512,
            partial_tile<Update::add>,
            partial_tile<Update::subtract>,
            partial_tile<Update::assign>};
}

} // namespace avx512
} // namespace kernels
} // namespace tarnvell
