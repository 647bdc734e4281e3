// AVX2 elimination steps, four doubles per instruction (-mavx2 only). Multiply and
// subtract stay separate instructions, each rounded, never FMA.
#include "kernels/avx2/kernel_set.hpp"

#include "kernels/cholesky_rows_loop.hpp"
#include "kernels/elimination_loops.hpp"
#include "kernels/row_step_loop.hpp"
#include "kernels/x86_lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

// Steps four rows at a time in groups of four columns: four multipliers, f and one
// column's values in flight fit the registers with room to spare. Sixteen values
// of x stay in four registers through all the steps of subtract_rows.
constexpr EliminationKernels elimination = [] {
    EliminationKernels kernels;
    kernels.eliminate_columns = eliminate_columns<Lane4, 1>;
    kernels.eliminate_column_steps = eliminate_column_steps<Lane4, 1>;
    kernels.subtract_rows = subtract_rows<Lane4, 4>;
    kernels.row_step = row_step<Lane4>;
    kernels.cholesky_rows = cholesky_rows<Lane4, 2>;
    return kernels;
}();

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
