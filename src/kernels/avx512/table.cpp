#include "kernels/avx512/table.hpp"

#include "kernels/avx2/table.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

// The matrix-vector product keeps the AVX2 kernel, as fast or faster on AMD Zen 5.
// 192 steps per inversion block: on Zen 5, 12% faster than 96 at n = 2048 and level
// at 1024, as the delayed updates' products run longer per tile.
KernelTable table()
{
    return {nullptr, gemm_24x8(), avx2::gemv, elementwise(), elimination(), small_shapes(), 192};
}

} // namespace avx512
} // namespace kernels
} // namespace tarnvell
