// NEON matrix-vector kernel: four columns per pass over y, their four values
// broadcast once per pass, eight rows per step in four 2-wide registers, so y is
// loaded and stored once per four columns while the columns stream from memory and
// four independent sums hide the add latency. Separate multiply and add. With
// eight columns per pass or sixteen rows per step, GCC 12 schedules the columns'
// loads so early that it keeps values on the stack inside the loop.
#include "kernels/neon/table.hpp"

#include <arm_neon.h>

namespace tarnvell {
namespace kernels {
namespace neon {

namespace {

constexpr std::ptrdiff_t width = 4;

// Adds the terms of columns a[0], ..., a[count - 1] to every y[i], in column order.
template <int count>
void columns_pass(std::ptrdiff_t rows, const double* const* a, const double* v, double* y)
{
    constexpr int vectors = 4;
    float64x2_t vc[std::size_t{count}];
    for (int c = 0; c < count; ++c)
        vc[c] = vdupq_n_f64(v[c]);
    std::ptrdiff_t i = 0;
    for (; i + 2 * vectors <= rows; i += 2 * vectors) {
        float64x2_t s[std::size_t{vectors}];
        for (int r = 0; r < vectors; ++r)
            s[r] = vld1q_f64(y + i + 2 * r);
        for (int c = 0; c < count; ++c)
            for (int r = 0; r < vectors; ++r)
                s[r] = vaddq_f64(vmulq_f64(vld1q_f64(a[c] + i + 2 * r), vc[c]), s[r]);
        for (int r = 0; r < vectors; ++r)
            vst1q_f64(y + i + 2 * r, s[r]);
    }
    for (; i + 2 <= rows; i += 2) {
        float64x2_t s = vld1q_f64(y + i);
        for (int c = 0; c < count; ++c)
            s = vaddq_f64(vmulq_f64(vld1q_f64(a[c] + i), vc[c]), s);
        vst1q_f64(y + i, s);
    }
    if (i < rows) {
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

} // namespace neon
} // namespace kernels
} // namespace tarnvell
