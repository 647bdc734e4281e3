// NEON small-shape kernels: products in tiles of 8 rows (four 2-wide registers) by
// 4 columns, sixteen accumulators with A's four vectors and B's broadcasts beside
// them (GCC 12 keeps one value on the stack: a store and a load per step), narrower
// rows at the bottom edge; a one-column product (the matrix-vector product) in
// tiles of 16 rows, so eight sums advance at once; Gauss-Jordan steps two doubles
// per instruction. Multiply and add or subtract stay separate instructions, never
// fused.
//
// The limits are chosen from the cache sizes, not measured on ARM hardware: at 48,
// A, B and C of a product (18 KiB each) fit the 64 KiB L1 of Neoverse N1 and V1,
// and so does the rows way's table of W and R (36 KiB); the AVX2 table, whose
// limits were measured, stops at the same sizes.
#include "kernels/neon/table.hpp"

#include "kernels/neon/lanes.hpp"
#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

namespace {

template <int cols> struct Rows {
    static void run(std::ptrdiff_t m, std::ptrdiff_t k, const double* const* a, const double* const* b,
                    double* const* c)
    {
        if constexpr (cols == 1)
            product_rows<cols, Tile<Lane2, 8>, Tile<Lane2, 4>, Tile<Lane2, 2>, Tile<Lane2, 1>,
                         Tile<ScalarLane, 1>>(m, k, a, b, c);
        else
            product_rows<cols, Tile<Lane2, 4>, Tile<Lane2, 2>, Tile<Lane2, 1>, Tile<ScalarLane, 1>>(m, k, a,
                                                                                                    b, c);
    }
};

void product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
             const double* const* b, double* const* c)
{
    product_columns<4, Rows>(m, n, k, a, b, c);
}

} // namespace

SmallShapeKernels small_shapes() { return {48, product, 48, row_step<Lane2>}; }

} // namespace neon
} // namespace kernels
} // namespace tarnvell
