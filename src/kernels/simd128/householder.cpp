// SIMD128 Householder passes: strips of eight columns, four two-wide vectors per
// row. Each operation is one f64x2 instruction, rounded per element.
#include "kernels/householder_loops.hpp"
#include "kernels/simd128/kernel_set.hpp"
#include "kernels/simd128/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

constexpr HouseholderKernels householder = householder_kernels<Lane2, 4>();

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
