#include "kernels/portable/table.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

KernelTable table() { return {nullptr, gemm_4x4(), gemv, elementwise(), elimination(), small_shapes(), 96}; }

} // namespace portable
} // namespace kernels
} // namespace tarnvell
