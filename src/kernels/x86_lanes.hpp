// The 4- and 2-wide x86 lanes of the loop templates (scalar_lane.hpp), which the
// AVX2 and AVX-512 kernel sets share. Include only from a file compiled for AVX2 or
// wider.
#ifndef TARNVELL_SRC_KERNELS_X86_LANES_HPP
#define TARNVELL_SRC_KERNELS_X86_LANES_HPP

#include <immintrin.h>

#include <cstddef>

namespace tarnvell {
namespace kernels {
// Internal linkage, as in scalar_lane.hpp.
namespace {

struct Lane4 {
    using type = __m256d;
    static constexpr std::ptrdiff_t width = 4;
    static __m256d load(const double* p) { return _mm256_loadu_pd(p); }
    static void store(double* p, __m256d x) { _mm256_storeu_pd(p, x); }
    static __m256d broadcast(double x) { return _mm256_set1_pd(x); }
    static __m256d zero() { return _mm256_setzero_pd(); }
    static __m256d add(__m256d x, __m256d y) { return _mm256_add_pd(x, y); }
    static __m256d sub(__m256d x, __m256d y) { return _mm256_sub_pd(x, y); }
    static __m256d mul(__m256d x, __m256d y) { return _mm256_mul_pd(x, y); }
    static __m256d div(__m256d x, __m256d y) { return _mm256_div_pd(x, y); }
    // The unordered "not equal" holds for unequal pairs and for any NaN.
    static bool any_unequal(__m256d x, __m256d y)
    {
        return _mm256_movemask_pd(_mm256_cmp_pd(x, y, _CMP_NEQ_UQ)) != 0;
    }
};

struct Lane2 {
    using type = __m128d;
    static constexpr std::ptrdiff_t width = 2;
    static __m128d load(const double* p) { return _mm_loadu_pd(p); }
    static void store(double* p, __m128d x) { _mm_storeu_pd(p, x); }
    static __m128d broadcast(double x) { return _mm_set1_pd(x); }
    static __m128d zero() { return _mm_setzero_pd(); }
    static __m128d add(__m128d x, __m128d y) { return _mm_add_pd(x, y); }
    static __m128d sub(__m128d x, __m128d y) { return _mm_sub_pd(x, y); }
    static __m128d mul(__m128d x, __m128d y) { return _mm_mul_pd(x, y); }
    static __m128d div(__m128d x, __m128d y) { return _mm_div_pd(x, y); }
    static bool any_unequal(__m128d x, __m128d y) { return _mm_movemask_pd(_mm_cmpneq_pd(x, y)) != 0; }
};

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
