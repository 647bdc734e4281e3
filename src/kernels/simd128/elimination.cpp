// SIMD128 elimination steps, two doubles per instruction (-msimd128 only).
// Multiply and subtract stay separate instructions, each rounded.
#include "kernels/simd128/table.hpp"

#include "kernels/simd128/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

namespace {

// Rows begin to end - 1 of a group of columns, two rows at a time: each load of f
// serves every column of the group, whose multipliers stay in registers.
template <int group>
void eliminate_rows(const StepColumn* columns, const double* f, std::ptrdiff_t begin, std::ptrdiff_t end)
{
    double* to[group];
    const double* from[group];
    v128_t xk[group];
    for (int c = 0; c < group; ++c) {
        to[c] = columns[c].to;
        from[c] = columns[c].from;
        xk[c] = Lane2::broadcast(columns[c].xk);
    }
    std::ptrdiff_t i = begin;
    for (; i + 2 <= end; i += 2) {
        const v128_t fi = Lane2::load(f + i);
        for (int c = 0; c < group; ++c)
            Lane2::store(to[c] + i, Lane2::sub(Lane2::load(from[c] + i), Lane2::mul(xk[c], fi)));
    }
    for (; i < end; ++i)
        for (int c = 0; c < group; ++c)
            to[c][i] = from[c][i] - columns[c].xk * f[i];
}

template <int group>
void eliminate_group(const StepColumn* columns, const double* f, std::ptrdiff_t k, std::ptrdiff_t n)
{
    eliminate_rows<group>(columns, f, 0, k);
    eliminate_rows<group>(columns, f, k + 1, n);
}

// Groups of four columns: four multipliers, f and one column's values in flight.
void eliminate_columns(const StepColumn* columns, std::ptrdiff_t count, const double* f, std::ptrdiff_t k,
                       std::ptrdiff_t n)
{
    std::ptrdiff_t c = 0;
    for (; c + 4 <= count; c += 4)
        eliminate_group<4>(columns + c, f, k, n);
    for (; c < count; ++c)
        eliminate_group<1>(columns + c, f, k, n);
}

// Eight values of x stay in four registers through all the steps, so each is
// loaded and stored once; then two at a time, then one.
void subtract_rows(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                   std::ptrdiff_t steps, std::ptrdiff_t count)
{
    std::ptrdiff_t q0 = 0;
    for (; q0 + 8 <= count; q0 += 8) {
        v128_t x0 = Lane2::load(x + q0), x1 = Lane2::load(x + q0 + 2);
        v128_t x2 = Lane2::load(x + q0 + 4), x3 = Lane2::load(x + q0 + 6);
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count) {
            const v128_t f = Lane2::broadcast(factors[t * factor_step]);
            x0 = Lane2::sub(x0, Lane2::mul(Lane2::load(row), f));
            x1 = Lane2::sub(x1, Lane2::mul(Lane2::load(row + 2), f));
            x2 = Lane2::sub(x2, Lane2::mul(Lane2::load(row + 4), f));
            x3 = Lane2::sub(x3, Lane2::mul(Lane2::load(row + 6), f));
        }
        Lane2::store(x + q0, x0), Lane2::store(x + q0 + 2, x1);
        Lane2::store(x + q0 + 4, x2), Lane2::store(x + q0 + 6, x3);
    }
    for (; q0 + 2 <= count; q0 += 2) {
        v128_t x0 = Lane2::load(x + q0);
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count)
            x0 = Lane2::sub(x0, Lane2::mul(Lane2::load(row), Lane2::broadcast(factors[t * factor_step])));
        Lane2::store(x + q0, x0);
    }
    for (std::ptrdiff_t q = q0; q < count; ++q) {
        double v = x[q];
        for (std::ptrdiff_t t = 0; t < steps; ++t)
            v = v - rows[t * count + q] * factors[t * factor_step];
        x[q] = v;
    }
}

} // namespace

EliminationKernels elimination() { return {eliminate_columns, subtract_rows}; }

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
