// AVX-512 elimination steps, eight doubles per instruction (-mavx512f only).
// Multiply and subtract stay separate instructions, each rounded, never FMA.
// Partial steps are masked: a masked-off lane is neither read nor written.
#include "kernels/avx512/kernel_set.hpp"

#include <immintrin.h>

#include "kernels/avx512/lanes.hpp"
#include "kernels/cholesky_rows_loop.hpp"
#include "kernels/elimination_loops.hpp"
#include "kernels/row_step_loop.hpp"

namespace tarnvell {
namespace kernels {
namespace avx512 {

namespace {

// The columns of a group, copied so that the compiler keeps them in registers
// across the stores.
template <int group> struct Group {
    double* to[std::size_t{group}];
    const double* from[std::size_t{group}];
    __m512d xk[std::size_t{group}];

    explicit Group(const StepColumn* columns)
    {
        for (int c = 0; c < group; ++c) {
            to[c] = columns[c].to;
            from[c] = columns[c].from;
            xk[c] = _mm512_set1_pd(columns[c].xk);
        }
    }

    // Rows i to i + 7, each load of f serving every column of the group.
    void full(const double* f, std::ptrdiff_t i) const
    {
        const __m512d fi = _mm512_loadu_pd(f + i);
        for (int c = 0; c < group; ++c)
            _mm512_storeu_pd(to[c] + i,
                             _mm512_sub_pd(_mm512_loadu_pd(from[c] + i), _mm512_mul_pd(xk[c], fi)));
    }

    // The rows i + l of lanes l only.
    void masked(const double* f, std::ptrdiff_t i, __mmask8 lanes) const
    {
        const __m512d fi = _mm512_maskz_loadu_pd(lanes, f + i);
        for (int c = 0; c < group; ++c)
            _mm512_mask_storeu_pd(
                to[c] + i, lanes,
                _mm512_sub_pd(_mm512_maskz_loadu_pd(lanes, from[c] + i), _mm512_mul_pd(xk[c], fi)));
    }

    // Rows begin to end - 1: whole steps of eight, then the rest masked.
    void rows(const double* f, std::ptrdiff_t begin, std::ptrdiff_t end) const
    {
        std::ptrdiff_t i = begin;
        for (; i + 8 <= end; i += 8)
            full(f, i);
        if (i < end)
            masked(f, i, first_lanes(end - i));
    }
};

// Every row but k: whole steps of eight before and after the one holding row k,
// which leaves that row's lane out.
template <int group>
void eliminate_group(const StepColumn* columns, const double* f, std::ptrdiff_t k, std::ptrdiff_t n)
{
    const Group<group> g(columns);
    const std::ptrdiff_t around = k - k % 8;
    g.rows(f, 0, around);
    g.masked(f, around, static_cast<__mmask8>(first_lanes(n - around) & ~(1u << (k - around))));
    g.rows(f, around + 8, n);
}

// Groups of eight columns: eight multipliers, f and the values in flight fit the
// thirty-two registers with room to spare. The rest, fewer than eight, go as one
// group, so that f is read once more, not once per column.
void eliminate_columns(const StepColumn* columns, std::ptrdiff_t count, const double* f, std::ptrdiff_t k,
                       std::ptrdiff_t n)
{
    std::ptrdiff_t c = 0;
    for (; c + 8 <= count; c += 8)
        eliminate_group<8>(columns + c, f, k, n);
    using Step = void (*)(const StepColumn*, const double*, std::ptrdiff_t, std::ptrdiff_t);
    static constexpr Step rest[] = {nullptr,
                                    eliminate_group<1>,
                                    eliminate_group<2>,
                                    eliminate_group<3>,
                                    eliminate_group<4>,
                                    eliminate_group<5>,
                                    eliminate_group<6>,
                                    eliminate_group<7>};
    if (c < count)
        rest[count - c](columns + c, f, k, n);
}

// Values q0 to q0 + 8 * width - 1 of x (the last register only its lanes) stay in
// registers through all the steps, so each is loaded and stored once.
template <int width>
void subtract_block(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                    std::ptrdiff_t steps, std::ptrdiff_t count, std::ptrdiff_t q0, __mmask8 lanes)
{
    __m512d v[std::size_t{width}];
    for (int r = 0; r < width; ++r)
        v[r] = r + 1 < width ? _mm512_loadu_pd(x + q0 + 8 * r) : _mm512_maskz_loadu_pd(lanes, x + q0 + 8 * r);
    const double* row = rows + q0;
    for (std::ptrdiff_t t = 0; t < steps; ++t, row += count) {
        const __m512d f = _mm512_set1_pd(factors[t * factor_step]);
        for (int r = 0; r < width; ++r) {
            const __m512d g =
                r + 1 < width ? _mm512_loadu_pd(row + 8 * r) : _mm512_maskz_loadu_pd(lanes, row + 8 * r);
            v[r] = _mm512_sub_pd(v[r], _mm512_mul_pd(g, f));
        }
    }
    for (int r = 0; r + 1 < width; ++r)
        _mm512_storeu_pd(x + q0 + 8 * r, v[r]);
    _mm512_mask_storeu_pd(x + q0 + 8 * (width - 1), lanes, v[width - 1]);
}

// Thirty-two values at a time, then eight, then the last few masked.
void subtract_rows(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                   std::ptrdiff_t steps, std::ptrdiff_t count)
{
    std::ptrdiff_t q0 = 0;
    for (; q0 + 32 <= count; q0 += 32)
        subtract_block<4>(x, rows, factors, factor_step, steps, count, q0, 0xFF);
    for (; q0 + 8 <= count; q0 += 8)
        subtract_block<1>(x, rows, factors, factor_step, steps, count, q0, 0xFF);
    if (q0 < count)
        subtract_block<1>(x, rows, factors, factor_step, steps, count, q0, first_lanes(count - q0));
}

} // namespace

constexpr EliminationKernels elimination = [] {
    EliminationKernels kernels;
    kernels.eliminate_columns = eliminate_columns;
    kernels.eliminate_column_steps = eliminate_column_steps<Lane8, 1>;
    kernels.subtract_rows = subtract_rows;
    kernels.row_step = row_step<Lane8>;
    kernels.cholesky_rows = cholesky_rows<Lane8, 1>;
    return kernels;
}();

} // namespace avx512
} // namespace kernels
} // namespace tarnvell
