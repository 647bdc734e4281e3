// AVX-512 Householder passes (-mavx512f only): strips of thirty-two columns, four
// vectors per row, a strip of 2048 rows (512 KiB) within a 1 MiB L2. Multiply and
// subtract or add stay separate instructions, never FMA.
#include "kernels/avx512/kernel_set.hpp"
#include "kernels/avx512/lanes.hpp"
#include "kernels/householder_loops.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

constexpr HouseholderKernels householder = householder_kernels<Lane8, 4>();

} // namespace avx512
} // namespace kernels
} // namespace tarnvell
