// NEON element-wise kernels: two 2-wide vectors per step, then one, then a last
// double.
#include "kernels/neon/table.hpp"

#include <arm_neon.h>

namespace tarnvell {
namespace kernels {
namespace neon {

namespace {

template <class Vector, class Scalar>
void apply(std::ptrdiff_t n, const double* a, const double* b, double* out, Vector vector, Scalar scalar)
{
    std::ptrdiff_t i = 0;
    for (; i + 4 <= n; i += 4) {
        vst1q_f64(out + i, vector(vld1q_f64(a + i), vld1q_f64(b + i)));
        vst1q_f64(out + i + 2, vector(vld1q_f64(a + i + 2), vld1q_f64(b + i + 2)));
    }
    if (i + 2 <= n) {
        vst1q_f64(out + i, vector(vld1q_f64(a + i), vld1q_f64(b + i)));
        i += 2;
    }
    if (i < n)
        out[i] = scalar(a[i], b[i]);
}

void sum(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    apply(
        n, a, b, out, [](float64x2_t x, float64x2_t y) { return vaddq_f64(x, y); },
        [](double x, double y) { return x + y; });
}

void difference(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    apply(
        n, a, b, out, [](float64x2_t x, float64x2_t y) { return vsubq_f64(x, y); },
        [](double x, double y) { return x - y; });
}

void scale(std::ptrdiff_t n, double factor, double* v)
{
    const float64x2_t f = vdupq_n_f64(factor);
    std::ptrdiff_t i = 0;
    for (; i + 4 <= n; i += 4) {
        vst1q_f64(v + i, vmulq_f64(f, vld1q_f64(v + i)));
        vst1q_f64(v + i + 2, vmulq_f64(f, vld1q_f64(v + i + 2)));
    }
    if (i + 2 <= n) {
        vst1q_f64(v + i, vmulq_f64(f, vld1q_f64(v + i)));
        i += 2;
    }
    if (i < n)
        v[i] = factor * v[i];
}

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

ElementwiseKernels elementwise() { return {sum, difference, scale, equal}; }

} // namespace neon
} // namespace kernels
} // namespace tarnvell
