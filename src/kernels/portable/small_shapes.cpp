// Portable small-shape kernels: 4 x 4 tiles of plain doubles, which the compiler
// keeps in registers and may vectorise.
#include "kernels/portable/table.hpp"

#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

namespace {

template <int cols> struct Rows {
    static void run(std::ptrdiff_t m, std::ptrdiff_t k, const double* const* a, const double* const* b,
                    double* const* c)
    {
        product_rows<cols, Tile<ScalarLane, 4>, Tile<ScalarLane, 2>, Tile<ScalarLane, 1>>(m, k, a, b, c);
    }
};

void product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
             const double* const* b, double* const* c)
{
    product_columns<4, Rows>(m, n, k, a, b, c);
}

} // namespace

SmallShapeKernels small_shapes() { return {24, product, 40, row_step<ScalarLane>}; }

} // namespace portable
} // namespace kernels
} // namespace tarnvell
