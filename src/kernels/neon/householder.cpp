// NEON Householder passes: strips of sixteen columns, eight two-wide vectors per
// row, which with the factors and the dots take 24 of the 32 registers. Multiply and
// subtract or add stay separate instructions, never fused.
#include "kernels/householder_loops.hpp"
#include "kernels/neon/kernel_set.hpp"
#include "kernels/neon/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

constexpr HouseholderKernels householder = householder_kernels<Lane2, 8>();

} // namespace neon
} // namespace kernels
} // namespace tarnvell
