// SIMD128 small-shape kernels (-msimd128 only): products in tiles of 4 rows (two
// 2-wide registers) by 4 columns, a one-column product (the matrix-vector
// product) in tiles of 8 rows, so four sums advance at once; Gauss-Jordan steps
// two doubles per instruction. Multiply and add or subtract stay separate.
#include "kernels/simd128/table.hpp"

#include "kernels/simd128/lanes.hpp"
#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

namespace {

template <int cols> struct Rows {
    static void run(std::ptrdiff_t m, std::ptrdiff_t k, const double* const* a, const double* const* b,
                    double* const* c)
    {
        if constexpr (cols == 1)
            product_rows<cols, Tile<Lane2, 4>, Tile<Lane2, 2>, Tile<Lane2, 1>, Tile<ScalarLane, 1>>(m, k, a,
                                                                                                    b, c);
        else
            product_rows<cols, Tile<Lane2, 2>, Tile<Lane2, 1>, Tile<ScalarLane, 1>>(m, k, a, b, c);
    }
};

void product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
             const double* const* b, double* const* c)
{
    product_columns<4, Rows>(m, n, k, a, b, c);
}

} // namespace

// The portable table's limits (products up to 24, inversion up to 40).
SmallShapeKernels small_shapes() { return {24, product, 40, row_step<Lane2>}; }

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
