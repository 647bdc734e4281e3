#include "kernels/avx512/table.hpp"

#include "kernels/avx2/table.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

// The matrix-vector product keeps the AVX2 kernel, as fast or faster on AMD Zen 5.
// 384 steps per inversion block: each block's delayed update is a pass over the
// whole working table, and longer products per tile load C less often. On Zen 5,
// in one process, 384 was 4% to 5% faster than 192 at n = 1024 and 3% at 2048
// (192 had been 12% faster than 96 at 2048); 288 was no faster, 512 slower at 1024.
KernelTable table()
{
    return {nullptr, gemm_24x8(), avx2::gemv, elementwise(), elimination(), small_shapes(), 384};
}

} // namespace avx512
} // namespace kernels
} // namespace tarnvell
