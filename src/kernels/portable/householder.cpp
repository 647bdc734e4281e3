// The Householder passes as plain double loops, eight columns of a strip at a time,
// vectorised by the compiler at the baseline instruction set.
#include "kernels/householder_loops.hpp"
#include "kernels/portable/kernel_set.hpp"
#include "kernels/scalar_lane.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

constexpr HouseholderKernels householder = householder_kernels<ScalarLane, 8>();

} // namespace portable
} // namespace kernels
} // namespace tarnvell
