// The 2-wide lane of the loop templates (scalar_lane.hpp): one 128-bit
// Advanced SIMD register of two doubles.
#ifndef TARNVELL_SRC_KERNELS_NEON_LANES_HPP
#define TARNVELL_SRC_KERNELS_NEON_LANES_HPP

#include <arm_neon.h>

#include <cstddef>

namespace tarnvell {
namespace kernels {
// Internal linkage, as in scalar_lane.hpp.
namespace {

struct Lane2 {
    using type = float64x2_t;
    static constexpr std::ptrdiff_t width = 2;
    static float64x2_t load(const double* p) { return vld1q_f64(p); }
    static void store(double* p, float64x2_t x) { vst1q_f64(p, x); }
    static float64x2_t broadcast(double x) { return vdupq_n_f64(x); }
    static float64x2_t zero() { return vdupq_n_f64(0.0); }
    static float64x2_t add(float64x2_t x, float64x2_t y) { return vaddq_f64(x, y); }
    static float64x2_t sub(float64x2_t x, float64x2_t y) { return vsubq_f64(x, y); }
    static float64x2_t mul(float64x2_t x, float64x2_t y) { return vmulq_f64(x, y); }
    static float64x2_t div(float64x2_t x, float64x2_t y) { return vdivq_f64(x, y); }
    // The ordered "equal" is all ones for equal pairs and zero for unequal ones and
    // any NaN; its smallest 32-bit part is zero when any pair differs.
    static bool any_unequal(float64x2_t x, float64x2_t y)
    {
        return vminvq_u32(vreinterpretq_u32_u64(vceqq_f64(x, y))) == 0;
    }
};

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
