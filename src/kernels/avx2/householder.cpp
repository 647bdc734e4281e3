// AVX2 Householder passes (-mavx2 only): strips of sixteen columns, four vectors
// per row. The factors, the dots and a row's vectors take twelve of the sixteen
// registers. Multiply and subtract or add stay separate instructions, never FMA.
#include "kernels/avx2/kernel_set.hpp"
#include "kernels/householder_loops.hpp"
#include "kernels/x86_lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

constexpr HouseholderKernels householder = householder_kernels<Lane4, 4>();

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
