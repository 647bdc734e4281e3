// AVX2 small-shape kernels (-mavx2 only): products in tiles of 8 rows (two 4-wide
// registers) by 4 columns, eight accumulators with A's two vectors, a broadcast
// and a product beside them, narrower rows at the bottom edge; a one-column
// product (the matrix-vector product) in tiles of 16 rows, so four sums advance
// at once; Gauss-Jordan steps four doubles per instruction. Multiply and add or
// subtract stay separate instructions, never FMA.
#include "kernels/avx2/table.hpp"

#include "kernels/avx2/lanes.hpp"
#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

namespace {

template <int cols> struct Rows {
    static void run(std::ptrdiff_t m, std::ptrdiff_t k, const double* const* a, const double* const* b,
                    double* const* c)
    {
        if constexpr (cols == 1)
            product_rows<cols, Tile<Lane4, 4>, Tile<Lane4, 2>, Tile<Lane4, 1>, Tile<Lane2, 1>,
                         Tile<ScalarLane, 1>>(m, k, a, b, c);
        else
            product_rows<cols, Tile<Lane4, 2>, Tile<Lane4, 1>, Tile<Lane2, 1>, Tile<ScalarLane, 1>>(m, k, a,
                                                                                                    b, c);
    }
};

void product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
             const double* const* b, double* const* c)
{
    product_columns<4, Rows>(m, n, k, a, b, c);
}

} // namespace

SmallShapeKernels small_shapes() { return {48, product, 48, row_step<Lane4>}; }

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
