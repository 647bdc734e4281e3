// SIMD128 matrix-vector kernel: eight columns per pass over y, their values
// broadcast once per pass, eight rows per step in four 2-wide registers, so y is
// loaded and stored once per eight columns and four independent sums hide the add
// latency. Separate multiply and add, -msimd128 only.
#include "kernels/simd128/table.hpp"

#include "kernels/simd128/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

namespace {

constexpr std::ptrdiff_t width = 8;

// Adds the terms of columns a[0], ..., a[count - 1] to every y[i], in column order.
template <int count>
void columns_pass(std::ptrdiff_t rows, const double* const* a, const double* v, double* y)
{
    v128_t vc[count];
    for (int c = 0; c < count; ++c)
        vc[c] = Lane2::broadcast(v[c]);
    std::ptrdiff_t i = 0;
    for (; i + 8 <= rows; i += 8) {
        v128_t s0 = Lane2::load(y + i), s1 = Lane2::load(y + i + 2);
        v128_t s2 = Lane2::load(y + i + 4), s3 = Lane2::load(y + i + 6);
        for (int c = 0; c < count; ++c) {
            s0 = Lane2::add(Lane2::mul(Lane2::load(a[c] + i), vc[c]), s0);
            s1 = Lane2::add(Lane2::mul(Lane2::load(a[c] + i + 2), vc[c]), s1);
            s2 = Lane2::add(Lane2::mul(Lane2::load(a[c] + i + 4), vc[c]), s2);
            s3 = Lane2::add(Lane2::mul(Lane2::load(a[c] + i + 6), vc[c]), s3);
        }
        Lane2::store(y + i, s0);
        Lane2::store(y + i + 2, s1);
        Lane2::store(y + i + 4, s2);
        Lane2::store(y + i + 6, s3);
    }
    for (; i + 2 <= rows; i += 2) {
        v128_t s = Lane2::load(y + i);
        for (int c = 0; c < count; ++c)
            s = Lane2::add(Lane2::mul(Lane2::load(a[c] + i), vc[c]), s);
        Lane2::store(y + i, s);
    }
    for (; i < rows; ++i) {
        double s = y[i];
        for (int c = 0; c < count; ++c)
            s = a[c][i] * v[c] + s;
        y[i] = s;
    }
}

} // namespace

void gemv(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns, const double* v, double* y)
{
    std::ptrdiff_t j = 0;
    for (; j + width <= cols; j += width)
        columns_pass<width>(rows, columns + j, v + j, y);
    for (; j < cols; ++j)
        columns_pass<1>(rows, columns + j, v + j, y);
}

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
