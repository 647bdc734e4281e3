// AVX2 small-shape kernels (-mavx2 only): products in tiles of 8 rows (two 4-wide
// registers) by 4 columns, eight accumulators with A's two vectors, a broadcast
// and a product beside them, narrower rows at the bottom edge; Gauss-Jordan steps
// four doubles per instruction. Multiply and add or subtract stay separate
// instructions, never FMA.
#include "kernels/small_shapes.hpp"

#include <immintrin.h>

#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {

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
};

template <int cols> struct Rows {
    static void run(std::ptrdiff_t m, std::ptrdiff_t k, const double* const* a, const double* const* b,
                    double* const* c)
    {
        std::ptrdiff_t i = 0;
        if constexpr (cols == 1)
            for (; i + 16 <= m; i += 16)
                product_tile<Lane4, 4, cols>(k, a, i, b, c);
        for (; i + 8 <= m; i += 8)
            product_tile<Lane4, 2, cols>(k, a, i, b, c);
        if (i + 4 <= m) {
            product_tile<Lane4, 1, cols>(k, a, i, b, c);
            i += 4;
        }
        if (i + 2 <= m) {
            product_tile<Lane2, 1, cols>(k, a, i, b, c);
            i += 2;
        }
        if (i < m)
            product_tile<ScalarLane, 1, cols>(k, a, i, b, c);
    }
};

void product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
             const double* const* b, double* const* c)
{
    product_columns<4, Rows>(m, n, k, a, b, c);
}

} // namespace

SmallShapeKernels small_shapes_avx2() { return {48, product, row_step<Lane4>}; }

} // namespace kernels
} // namespace tarnvell
