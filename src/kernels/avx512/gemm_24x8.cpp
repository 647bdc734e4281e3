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
#include "kernels/avx512/kernel_set.hpp"

#include <immintrin.h>

#include <cstdint>

#include "kernels/avx512/gemm_packing.hpp"
#include "kernels/avx512/lanes.hpp"
#include "kernels/gemm_tile.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

namespace {

constexpr std::ptrdiff_t mr = 24, nr = 8;

// The tile asks for its panels' lines this many steps ahead. On a quiet core the
// hardware's own prefetching keeps A's panel coming from L2 and B's in L1; when
// other programs' traffic has evicted them, the tile would otherwise wait for
// each line as it loads it. On AMD Zen 5 with four other cores copying memory,
// the median product of 1024 took 24.8 ms instead of 42.4 (2048: 212 instead of
// 344), its median 10% and 16% above its best run instead of 46% and 54%; on a
// quiet core it was 4% and 11% faster. 8 steps ahead gained less, 16 and 64 no
// more.
constexpr std::ptrdiff_t ahead = 32;

// Asks for the cache line of p + offset, an address the tile may never read (past
// a panel's end): a prefetch does not fault, and the address is formed as a number
// so that no pointer points outside its buffer.
inline void prefetch(const double* p, std::ptrdiff_t offset)
{
    const std::uintptr_t address =
        reinterpret_cast<std::uintptr_t>(p) + static_cast<std::uintptr_t>(offset) * sizeof(double);
    _mm_prefetch(reinterpret_cast<const char*>(address), _MM_HINT_T0);
}

// Asks for the three lines of the next tile down a column of C (the driver takes
// a panel's tiles top to bottom), one column per step over the first eight steps.
// The tile starts by loading its C, which in the inversion's updates (a few
// hundred steps per tile) and at n = 2048 arrives from L3 or memory, and the adds
// wait for it. On AMD Zen 5, in one process: inverse 2% faster at n = 1024 and
// 2048, product 1% to 2%; with four other cores copying memory, at 2048 the
// inverse 2% and the product 5% faster.
inline void prefetch_next_tile(const double* column)
{
    prefetch(column, mr);
    prefetch(column, mr + 8);
    prefetch(column, mr + 16);
}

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
        prefetch(a, ahead * mr);
        prefetch(a, ahead * mr + 8);
        prefetch(a, ahead * mr + 16);
        prefetch(b, ahead * nr);
        if (p < nr)
            prefetch_next_tile(c[p]);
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

struct Tile24x8 {
    static constexpr std::ptrdiff_t mr = avx512::mr, nr = avx512::nr;
    static constexpr bool masked = true;
    static constexpr PackB pack_b_panels = pack_b_8_avx512;

    template <Update op>
    static void run(std::ptrdiff_t kc, const double* a, const double* b, double* const* c)
    {
        rows_of_tile<op, false>(kc, a, b, c, mr);
    }

    template <Update op>
    static void run_rows(std::ptrdiff_t kc, const double* a, const double* b, double* const* c,
                         std::ptrdiff_t rows)
    {
        rows_of_tile<op, true>(kc, a, b, c, rows);
    }
};

} // namespace

constexpr GemmTile tile_24x8 = gemm_tile<Tile24x8>();

} // namespace avx512
} // namespace kernels
} // namespace tarnvell
