// NEON elimination steps, two doubles per instruction. Multiply and subtract stay
// separate instructions, each rounded, never fmls.
#include "kernels/neon/kernel_set.hpp"

#include "kernels/cholesky_rows_loop.hpp"
#include "kernels/elimination_loops.hpp"
#include "kernels/neon/lanes.hpp"
#include "kernels/row_step_loop.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

// Steps four rows (two vectors) at a time in groups of four columns: four
// multipliers, f's two vectors and the values in flight use a third of the
// registers. Sixteen values of x stay in eight registers through all the steps of
// subtract_rows.
constexpr EliminationKernels elimination = [] {
    EliminationKernels kernels;
    kernels.eliminate_columns = eliminate_columns<Lane2, 2>;
    kernels.eliminate_column_steps = eliminate_column_steps<Lane2, 2>;
    kernels.subtract_rows = subtract_rows<Lane2, 8>;
    kernels.row_step = row_step<Lane2>;
    kernels.cholesky_rows = cholesky_rows<Lane2, 4>;
    return kernels;
}();

} // namespace neon
} // namespace kernels
} // namespace tarnvell
