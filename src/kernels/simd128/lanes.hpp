// The 2-wide lane of the loop templates (scalar_lane.hpp) in SIMD128.
// Each operation is one f64x2 instruction, rounded per element: multiplies and
// adds stay separate, never a relaxed (fused) multiply-add. Include only from a
// file compiled with -msimd128.
#ifndef TARNVELL_SRC_KERNELS_SIMD128_LANES_HPP
#define TARNVELL_SRC_KERNELS_SIMD128_LANES_HPP

#include <wasm_simd128.h>

#include <cstddef>

namespace tarnvell {
namespace kernels {
// Internal linkage, as in scalar_lane.hpp.
namespace {

struct Lane2 {
    using type = v128_t;
    static constexpr std::ptrdiff_t width = 2;
    static v128_t load(const double* p) { return wasm_v128_load(p); }
    static void store(double* p, v128_t x) { wasm_v128_store(p, x); }
    static v128_t broadcast(double x) { return wasm_f64x2_splat(x); }
    static v128_t zero() { return wasm_f64x2_splat(0.0); }
    static v128_t add(v128_t x, v128_t y) { return wasm_f64x2_add(x, y); }
    static v128_t sub(v128_t x, v128_t y) { return wasm_f64x2_sub(x, y); }
    static v128_t mul(v128_t x, v128_t y) { return wasm_f64x2_mul(x, y); }
    static v128_t div(v128_t x, v128_t y) { return wasm_f64x2_div(x, y); }
    // f64x2.ne holds for unequal pairs and for any NaN.
    static bool any_unequal(v128_t x, v128_t y) { return wasm_v128_any_true(wasm_f64x2_ne(x, y)); }
};

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
