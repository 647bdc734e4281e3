// NEON matrix-vector kernel: four columns per pass over y and eight rows per step
// in four 2-wide registers. Separate multiply and add. With eight columns per pass
// or sixteen rows per step, GCC 12 schedules the columns' loads so early that it
// keeps values on the stack inside the loop.
#include "kernels/neon/kernel_set.hpp"

#include "kernels/gemv_loops.hpp"
#include "kernels/neon/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y)
{
    gemv_columns<Lane2, 4, 4>(rows, cols, columns, v, y);
}

} // namespace neon
} // namespace kernels
} // namespace tarnvell
