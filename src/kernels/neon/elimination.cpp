// NEON elimination steps, two doubles per instruction. Multiply and subtract stay
// separate instructions, each rounded, never fmls.
#include "kernels/neon/table.hpp"

#include <arm_neon.h>

namespace tarnvell {
namespace kernels {
namespace neon {

namespace {

// Rows begin to end - 1 of a group of columns, four rows (two vectors) at a time,
// then two, then one: each load of f serves every column of the group, whose
// multipliers stay in registers.
template <int group>
void eliminate_rows(const StepColumn* columns, const double* f, std::ptrdiff_t begin, std::ptrdiff_t end)
{
    // Local copies, which the compiler keeps in registers across the stores.
    double* to[std::size_t{group}];
    const double* from[std::size_t{group}];
    float64x2_t xk[std::size_t{group}];
    for (int c = 0; c < group; ++c) {
        to[c] = columns[c].to;
        from[c] = columns[c].from;
        xk[c] = vdupq_n_f64(columns[c].xk);
    }
    std::ptrdiff_t i = begin;
    for (; i + 4 <= end; i += 4) {
        const float64x2_t f0 = vld1q_f64(f + i), f1 = vld1q_f64(f + i + 2);
        for (int c = 0; c < group; ++c) {
            vst1q_f64(to[c] + i, vsubq_f64(vld1q_f64(from[c] + i), vmulq_f64(xk[c], f0)));
            vst1q_f64(to[c] + i + 2, vsubq_f64(vld1q_f64(from[c] + i + 2), vmulq_f64(xk[c], f1)));
        }
    }
    if (i + 2 <= end) {
        const float64x2_t fi = vld1q_f64(f + i);
        for (int c = 0; c < group; ++c)
            vst1q_f64(to[c] + i, vsubq_f64(vld1q_f64(from[c] + i), vmulq_f64(xk[c], fi)));
        i += 2;
    }
    if (i < end)
        for (int c = 0; c < group; ++c)
            to[c][i] = from[c][i] - columns[c].xk * f[i];
}

template <int group>
void eliminate_group(const StepColumn* columns, const double* f, std::ptrdiff_t k, std::ptrdiff_t n)
{
    eliminate_rows<group>(columns, f, 0, k);
    eliminate_rows<group>(columns, f, k + 1, n);
}

// Groups of four columns: four multipliers, f's two vectors and the values in
// flight use a third of the registers.
void eliminate_columns(const StepColumn* columns, std::ptrdiff_t count, const double* f, std::ptrdiff_t k,
                       std::ptrdiff_t n)
{
    std::ptrdiff_t c = 0;
    for (; c + 4 <= count; c += 4)
        eliminate_group<4>(columns + c, f, k, n);
    for (; c < count; ++c)
        eliminate_group<1>(columns + c, f, k, n);
}

// Sixteen values of x stay in eight registers through all the steps, so each is
// loaded and stored once; then two at a time, then one.
void subtract_rows(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                   std::ptrdiff_t steps, std::ptrdiff_t count)
{
    constexpr int vectors = 8;
    std::ptrdiff_t q0 = 0;
    for (; q0 + 2 * vectors <= count; q0 += 2 * vectors) {
        float64x2_t v[std::size_t{vectors}];
        for (int r = 0; r < vectors; ++r)
            v[r] = vld1q_f64(x + q0 + 2 * r);
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count) {
            const float64x2_t f = vld1q_dup_f64(factors + t * factor_step);
            for (int r = 0; r < vectors; ++r)
                v[r] = vsubq_f64(v[r], vmulq_f64(vld1q_f64(row + 2 * r), f));
        }
        for (int r = 0; r < vectors; ++r)
            vst1q_f64(x + q0 + 2 * r, v[r]);
    }
    for (; q0 + 2 <= count; q0 += 2) {
        float64x2_t v = vld1q_f64(x + q0);
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count)
            v = vsubq_f64(v, vmulq_f64(vld1q_f64(row), vld1q_dup_f64(factors + t * factor_step)));
        vst1q_f64(x + q0, v);
    }
    if (q0 < count) {
        double v = x[q0];
        for (std::ptrdiff_t t = 0; t < steps; ++t)
            v = v - rows[t * count + q0] * factors[t * factor_step];
        x[q0] = v;
    }
}

} // namespace

EliminationKernels elimination() { return {eliminate_columns, subtract_rows}; }

} // namespace neon
} // namespace kernels
} // namespace tarnvell
