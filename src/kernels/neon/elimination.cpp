// NEON elimination steps, two doubles per instruction. Multiply and subtract stay
// separate instructions, each rounded, never fmls.
#include "kernels/neon/table.hpp"

#include "kernels/elimination_loops.hpp"
#include "kernels/neon/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

// Steps four rows (two vectors) at a time in groups of four columns: four
// multipliers, f's two vectors and the values in flight use a third of the
// registers. Sixteen values of x stay in eight registers through all the steps of
// subtract_rows.
EliminationKernels elimination() { return {eliminate_columns<Lane2, 2>, subtract_rows<Lane2, 8>}; }

} // namespace neon
} // namespace kernels
} // namespace tarnvell
