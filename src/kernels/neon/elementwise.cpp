// NEON element-wise kernels: two 2-wide vectors per step, then one, then a last
// double.
#include "kernels/neon/kernel_set.hpp"

#include "kernels/elementwise_loops.hpp"
#include "kernels/neon/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

constexpr ElementwiseKernels elementwise = [] {
    ElementwiseKernels kernels;
    kernels.sum = sum<Lane2, 2>;
    kernels.difference = difference<Lane2, 2>;
    kernels.scale = scale<Lane2, 2>;
    kernels.equal = equal<Lane2, 2>;
    return kernels;
}();

} // namespace neon
} // namespace kernels
} // namespace tarnvell
