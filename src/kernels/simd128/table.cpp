#include "kernels/simd128/table.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

KernelTable table() { return {nullptr, gemm_4x4(), gemv, elementwise(), elimination(), small_shapes(), 96}; }

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
