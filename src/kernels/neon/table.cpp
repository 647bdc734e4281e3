#include "kernels/neon/table.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

// 96 steps per inversion block, as for the other tables whose product blocks run
// 256 steps deep; not measured on ARM hardware.
KernelTable table() { return {nullptr, gemm_8x6(), gemv, elementwise(), elimination(), small_shapes(), 96}; }

} // namespace neon
} // namespace kernels
} // namespace tarnvell
