// AVX2 element-wise kernels, four doubles per instruction (-mavx2 only).
#include "kernels/avx2/kernel_set.hpp"

#include "kernels/elementwise_loops.hpp"
#include "kernels/x86_lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

constexpr ElementwiseKernels elementwise = [] {
    ElementwiseKernels kernels;
    kernels.sum = sum<Lane4, 1>;
    kernels.difference = difference<Lane4, 1>;
    kernels.scale = scale<Lane4, 1>;
    kernels.equal = equal<Lane4, 1>;
    return kernels;
}();

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
