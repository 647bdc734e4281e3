#include "kernels/avx2/table.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

KernelTable table() { return {nullptr, gemm_8x6(), gemv, elementwise(), elimination(), small_shapes(), 96}; }

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
