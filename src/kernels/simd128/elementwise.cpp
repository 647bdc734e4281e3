// SIMD128 element-wise kernels, two doubles per instruction (-msimd128 only).
#include "kernels/simd128/kernel_set.hpp"

#include "kernels/elementwise_loops.hpp"
#include "kernels/simd128/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

constexpr ElementwiseKernels elementwise = [] {
    ElementwiseKernels kernels;
    kernels.sum = sum<Lane2, 2>;
    kernels.difference = difference<Lane2, 2>;
    kernels.scale = scale<Lane2, 1>;
    kernels.equal = equal<Lane2, 1>;
    return kernels;
}();

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
