// The 8-wide lane of the loop templates (scalar_lane.hpp), masks of AVX-512 steps
// over a range of doubles, and steps that follow the cache lines of an array.
// Include only from a file compiled for AVX-512F.
#ifndef TARNVELL_SRC_KERNELS_AVX512_LANES_HPP
#define TARNVELL_SRC_KERNELS_AVX512_LANES_HPP

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

namespace tarnvell {
namespace kernels {
// Internal linkage, as in scalar_lane.hpp.
namespace {

struct Lane8 {
    using type = __m512d;
    static constexpr std::ptrdiff_t width = 8;
    static __m512d load(const double* p) { return _mm512_loadu_pd(p); }
    static void store(double* p, __m512d x) { _mm512_storeu_pd(p, x); }
    static __m512d broadcast(double x) { return _mm512_set1_pd(x); }
    static __m512d zero() { return _mm512_setzero_pd(); }
    static __m512d add(__m512d x, __m512d y) { return _mm512_add_pd(x, y); }
    static __m512d sub(__m512d x, __m512d y) { return _mm512_sub_pd(x, y); }
    static __m512d mul(__m512d x, __m512d y) { return _mm512_mul_pd(x, y); }
    static __m512d div(__m512d x, __m512d y) { return _mm512_div_pd(x, y); }
    // The unordered "not equal" holds for unequal pairs and for any NaN.
    static bool any_unequal(__m512d x, __m512d y) { return _mm512_cmp_pd_mask(x, y, _CMP_NEQ_UQ) != 0; }
    // The same on a[0..count) and b[0..count), count < 8, reading only those.
    static bool any_unequal_first(std::ptrdiff_t count, const double* a, const double* b);
};

// Lanes 0 to count - 1 of eight (none for count <= 0, all for count >= 8): a masked
// load reads only those (a lane past the end of an array cannot fault) and a masked
// store writes only those.
inline __mmask8 first_lanes(std::ptrdiff_t count)
{
    return count <= 0 ? 0 : count >= 8 ? 0xFF : static_cast<__mmask8>(0xFFu >> (8 - count));
}

inline bool Lane8::any_unequal_first(std::ptrdiff_t count, const double* a, const double* b)
{
    const __mmask8 lanes = first_lanes(count);
    return _mm512_mask_cmp_pd_mask(lanes, _mm512_maskz_loadu_pd(lanes, a), _mm512_maskz_loadu_pd(lanes, b),
                                   _CMP_NEQ_UQ) != 0;
}

// Values of p's 64-byte cache line before p[0] (p holds doubles, 8-byte aligned).
inline std::ptrdiff_t lanes_before(const double* p)
{
    return static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(p) % 64 / sizeof(double));
}

// The address lanes values before p, taken through the integer address since
// those values are not the array's: only masked steps that leave them out use it.
template <class T> inline T* lanes_back(T* p, std::ptrdiff_t lanes)
{
    return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(p) -
                                static_cast<std::uintptr_t>(lanes) * sizeof(T));
}

// Calls step(i, lanes) for 0 <= n values in steps of eight that follow the cache
// lines of line: step i covers values i - lead to i - lead + 7 (lead being
// lanes_before(line)), of which the lanes take part. The first step leaves out the
// lead lanes, the last one those past n, so each value is in exactly one step and
// every step's access to line is one cache line instead of two.
template <class Step> inline void along_lines(std::ptrdiff_t n, const double* line, Step step)
{
    const std::ptrdiff_t lead = lanes_before(line), end = n + lead;
    step(0, static_cast<__mmask8>((0xFFu << lead) & first_lanes(end)));
    std::ptrdiff_t i = 8;
    for (; i + 8 <= end; i += 8)
        step(i, 0xFF);
    if (i < end)
        step(i, first_lanes(end - i));
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
