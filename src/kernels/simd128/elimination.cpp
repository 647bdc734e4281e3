// SIMD128 elimination steps, two doubles per instruction (-msimd128 only).
// Multiply and subtract stay separate instructions, each rounded.
#include "kernels/simd128/kernel_set.hpp"

#include "kernels/cholesky_rows_loop.hpp"
#include "kernels/elimination_loops.hpp"
#include "kernels/row_step_loop.hpp"
#include "kernels/simd128/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

// Steps two rows at a time in groups of four columns; eight values of x stay in
// four registers through all the steps of subtract_rows.
constexpr EliminationKernels elimination = [] {
    EliminationKernels kernels;
    kernels.eliminate_columns = eliminate_columns<Lane2, 1>;
    kernels.eliminate_column_steps = eliminate_column_steps<Lane2, 1>;
    kernels.subtract_rows = subtract_rows<Lane2, 4>;
    kernels.row_step = row_step<Lane2>;
    kernels.cholesky_rows = cholesky_rows<Lane2, 4>;
    return kernels;
}();

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
