// AVX2 8 x 6 micro-kernel: twelve 4-wide accumulators (8 rows by 6 columns of C),
// per step two vector loads of A and six broadcasts of B. That is eight loads for
// twelve multiplies and twelve adds, so the arithmetic pipes, not the load ports,
// set the pace, and the fifteen live registers fit in sixteen without spilling.
// Multiply and add (or subtract) are separate instructions, each rounded, as the
// element order requires; compiled with -mavx2 only, never FMA.
#include "matrix/kernels/gemm_variants.hpp"

#include <immintrin.h>

#include "matrix/kernels/gemm_packing.hpp"

namespace tarnvell {
namespace kernels {

namespace {

constexpr std::ptrdiff_t mr = 8, nr = 6;

template <Update op> inline __m256d combine(__m256d c, __m256d product)
{
    return op == Update::subtract ? _mm256_sub_pd(c, product) : _mm256_add_pd(product, c);
}

// The tile's starting value: C's, or +0.0 for an assignment.
template <Update op> inline __m256d start(const double* c)
{
    return op == Update::assign ? _mm256_setzero_pd() : _mm256_loadu_pd(c);
}

template <Update op> void tile(std::ptrdiff_t kc, const double* a, const double* b, double* const* c)
{
    __m256d c00 = start<op>(c[0]), c10 = start<op>(c[0] + 4);
    __m256d c01 = start<op>(c[1]), c11 = start<op>(c[1] + 4);
    __m256d c02 = start<op>(c[2]), c12 = start<op>(c[2] + 4);
    __m256d c03 = start<op>(c[3]), c13 = start<op>(c[3] + 4);
    __m256d c04 = start<op>(c[4]), c14 = start<op>(c[4] + 4);
    __m256d c05 = start<op>(c[5]), c15 = start<op>(c[5] + 4);
#pragma GCC unroll 4
    for (std::ptrdiff_t p = 0; p < kc; ++p, a += mr, b += nr) {
        const __m256d a0 = _mm256_loadu_pd(a), a1 = _mm256_loadu_pd(a + 4);
        __m256d bj = _mm256_broadcast_sd(b);
        c00 = combine<op>(c00, _mm256_mul_pd(a0, bj));
        c10 = combine<op>(c10, _mm256_mul_pd(a1, bj));
        bj = _mm256_broadcast_sd(b + 1);
        c01 = combine<op>(c01, _mm256_mul_pd(a0, bj));
        c11 = combine<op>(c11, _mm256_mul_pd(a1, bj));
        bj = _mm256_broadcast_sd(b + 2);
        c02 = combine<op>(c02, _mm256_mul_pd(a0, bj));
        c12 = combine<op>(c12, _mm256_mul_pd(a1, bj));
        bj = _mm256_broadcast_sd(b + 3);
        c03 = combine<op>(c03, _mm256_mul_pd(a0, bj));
        c13 = combine<op>(c13, _mm256_mul_pd(a1, bj));
        bj = _mm256_broadcast_sd(b + 4);
        c04 = combine<op>(c04, _mm256_mul_pd(a0, bj));
        c14 = combine<op>(c14, _mm256_mul_pd(a1, bj));
        bj = _mm256_broadcast_sd(b + 5);
        c05 = combine<op>(c05, _mm256_mul_pd(a0, bj));
        c15 = combine<op>(c15, _mm256_mul_pd(a1, bj));
    }
    _mm256_storeu_pd(c[0], c00), _mm256_storeu_pd(c[0] + 4, c10);
    _mm256_storeu_pd(c[1], c01), _mm256_storeu_pd(c[1] + 4, c11);
    _mm256_storeu_pd(c[2], c02), _mm256_storeu_pd(c[2] + 4, c12);
    _mm256_storeu_pd(c[3], c03), _mm256_storeu_pd(c[3] + 4, c13);
    _mm256_storeu_pd(c[4], c04), _mm256_storeu_pd(c[4] + 4, c14);
    _mm256_storeu_pd(c[5], c05), _mm256_storeu_pd(c[5] + 4, c15);
}

} // namespace

// Blocks: a 6 x 256 panel of B (12 KiB) stays in L1 while 8 x 256 panels of A
// stream through it from a 144 x 256 block (288 KiB) held in L2. B's block is
// 1032 columns wide (2 MiB), so that C's columns of one block stay in L3 from one
// k block to the next up to about 2000 rows; narrower products pack A only once.
GemmVariant gemm_avx2_8x6()
{
    return {"avx2 8x6",
            mr,
            nr,
            144,
            256,
            1032,
            tile<Update::add>,
            tile<Update::subtract>,
            tile<Update::assign>,
            pack_a<mr>,
            pack_b<nr>};
}

} // namespace kernels
} // namespace tarnvell
