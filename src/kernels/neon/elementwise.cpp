// NEON element-wise kernels: two 2-wide vectors per step, then one, then a last
// double.
#include "kernels/neon/table.hpp"

#include <arm_neon.h>

#include "kernels/elementwise_loops.hpp"
#include "kernels/neon/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

namespace {

// The ordered "equal" is all ones for equal pairs and zero for unequal ones and any
// NaN, so 0.0 and -0.0 match and NaN never does, as with the scalar comparison; the
// smallest 32-bit part of the masks is zero when any pair differs.
bool equal(std::ptrdiff_t n, const double* a, const double* b)
{
    std::ptrdiff_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const uint64x2_t same = vandq_u64(vceqq_f64(vld1q_f64(a + i), vld1q_f64(b + i)),
                                          vceqq_f64(vld1q_f64(a + i + 2), vld1q_f64(b + i + 2)));
        if (vminvq_u32(vreinterpretq_u32_u64(same)) == 0)
            return false;
    }
    for (; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

ElementwiseKernels elementwise() { return {sum<Lane2, 2>, difference<Lane2, 2>, scale<Lane2, 2>, equal}; }

} // namespace neon
} // namespace kernels
} // namespace tarnvell
