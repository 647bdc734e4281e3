// SIMD128 element-wise kernels, two doubles per instruction (-msimd128 only).
#include "kernels/simd128/table.hpp"

#include "kernels/simd128/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

namespace {

// Four doubles a step in two independent vectors, then two, then one.
template <class Vector, class Scalar>
void apply(std::ptrdiff_t n, const double* a, const double* b, double* out, Vector vector, Scalar scalar)
{
    std::ptrdiff_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const v128_t x0 = vector(Lane2::load(a + i), Lane2::load(b + i));
        const v128_t x1 = vector(Lane2::load(a + i + 2), Lane2::load(b + i + 2));
        Lane2::store(out + i, x0);
        Lane2::store(out + i + 2, x1);
    }
    for (; i + 2 <= n; i += 2)
        Lane2::store(out + i, vector(Lane2::load(a + i), Lane2::load(b + i)));
    for (; i < n; ++i)
        out[i] = scalar(a[i], b[i]);
}

void sum(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    apply(
        n, a, b, out, [](v128_t x, v128_t y) { return Lane2::add(x, y); },
        [](double x, double y) { return x + y; });
}

void difference(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    apply(
        n, a, b, out, [](v128_t x, v128_t y) { return Lane2::sub(x, y); },
        [](double x, double y) { return x - y; });
}

void scale(std::ptrdiff_t n, double factor, double* v)
{
    const v128_t f = Lane2::broadcast(factor);
    std::ptrdiff_t i = 0;
    for (; i + 2 <= n; i += 2)
        Lane2::store(v + i, Lane2::mul(f, Lane2::load(v + i)));
    for (; i < n; ++i)
        v[i] = factor * v[i];
}

// f64x2.ne holds for unequal pairs and for any NaN, so 0.0 and -0.0 match and NaN
// never does, as with the scalar comparison.
bool equal(std::ptrdiff_t n, const double* a, const double* b)
{
    std::ptrdiff_t i = 0;
    for (; i + 2 <= n; i += 2)
        if (wasm_v128_any_true(wasm_f64x2_ne(Lane2::load(a + i), Lane2::load(b + i))))
            return false;
    for (; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

ElementwiseKernels elementwise() { return {sum, difference, scale, equal}; }

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
