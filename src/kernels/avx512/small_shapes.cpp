// AVX-512 small-shape kernels (-mavx512f only): products in tiles of 16 rows (two
// 8-wide registers) by 8 columns, sixteen accumulators with A's two vectors, a
// broadcast and a product beside them, narrower rows at the bottom edge in the
// narrower lanes; Gauss-Jordan steps eight doubles per instruction. Multiply and
// add or subtract stay separate instructions, never FMA.
#include "kernels/avx512/table.hpp"

#include "kernels/avx2/lanes.hpp"
#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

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
};

template <int cols> struct Rows {
    static void run(std::ptrdiff_t m, std::ptrdiff_t k, const double* const* a, const double* const* b,
                    double* const* c)
    {
        if constexpr (cols == 1)
            product_rows<cols, Tile<Lane8, 4>, Tile<Lane8, 2>, Tile<Lane8, 1>, Tile<Lane4, 1>, Tile<Lane2, 1>,
                         Tile<ScalarLane, 1>>(m, k, a, b, c);
        else
            product_rows<cols, Tile<Lane8, 2>, Tile<Lane8, 1>, Tile<Lane4, 1>, Tile<Lane2, 1>,
                         Tile<ScalarLane, 1>>(m, k, a, b, c);
    }
};

void product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
             const double* const* b, double* const* c)
{
    product_columns<8, Rows>(m, n, k, a, b, c);
}

} // namespace

SmallShapeKernels small_shapes() { return {64, product, 56, row_step<Lane8>}; }

} // namespace avx512
} // namespace kernels
} // namespace tarnvell
