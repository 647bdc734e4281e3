// The loops of the elimination kernels (elimination.hpp), templated on a lane type
// (scalar_lane.hpp), so that each instruction set's file instantiates them with its
// own vectors. Each element receives its
// operations in the order of the scalar loops of column_elimination.hpp.
#ifndef TARNVELL_SRC_KERNELS_ELIMINATION_LOOPS_HPP
#define TARNVELL_SRC_KERNELS_ELIMINATION_LOOPS_HPP

#include <cstddef>

#include "kernels/elimination.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// Rows begin to end - 1 of a group of columns, vectors lanes of L at a time, then
// one lane, then one row: each load of f serves every column of the group, whose
// multipliers stay in registers.
template <class L, int vectors, int group>
inline void eliminate_rows(const StepColumn* columns, const double* f, std::ptrdiff_t begin,
                           std::ptrdiff_t end)
{
    using V = typename L::type;
    constexpr std::ptrdiff_t width = L::width;
    // Local copies, which the compiler keeps in registers across the stores.
    double* to[std::size_t{group}];
    const double* from[std::size_t{group}];
    V xk[std::size_t{group}];
    for (int c = 0; c < group; ++c) {
        to[c] = columns[c].to;
        from[c] = columns[c].from;
        xk[c] = L::broadcast(columns[c].xk);
    }
    std::ptrdiff_t i = begin;
    for (; i + vectors * width <= end; i += vectors * width) {
        V fi[std::size_t{vectors}];
        for (int v = 0; v < vectors; ++v)
            fi[v] = L::load(f + i + v * width);
        for (int c = 0; c < group; ++c)
            for (int v = 0; v < vectors; ++v)
                L::store(to[c] + i + v * width,
                         L::sub(L::load(from[c] + i + v * width), L::mul(xk[c], fi[v])));
    }
    if constexpr (vectors > 1)
        for (; i + width <= end; i += width) {
            const V fi = L::load(f + i);
            for (int c = 0; c < group; ++c)
                L::store(to[c] + i, L::sub(L::load(from[c] + i), L::mul(xk[c], fi)));
        }
    for (; i < end; ++i)
        for (int c = 0; c < group; ++c)
            to[c][i] = from[c][i] - columns[c].xk * f[i];
}

template <class L, int vectors, int group>
inline void eliminate_group(const StepColumn* columns, const double* f, std::ptrdiff_t k, std::ptrdiff_t n)
{
    eliminate_rows<L, vectors, group>(columns, f, 0, k);
    eliminate_rows<L, vectors, group>(columns, f, k + 1, n);
}

// EliminationKernels::eliminate_columns: groups of four columns, then single ones.
template <class L, int vectors>
inline void eliminate_columns(const StepColumn* columns, std::ptrdiff_t count, const double* f,
                              std::ptrdiff_t k, std::ptrdiff_t n)
{
    std::ptrdiff_t c = 0;
    for (; c + 4 <= count; c += 4)
        eliminate_group<L, vectors, 4>(columns + c, f, k, n);
    for (; c < count; ++c)
        eliminate_group<L, vectors, 1>(columns + c, f, k, n);
}

// Rows begin to end - 1 of a group of columns for several steps at once, as
// eliminate_rows: each load of a step's multipliers serves every column of the
// group, and each value takes all the steps in registers.
template <class L, int vectors, int group, int steps>
inline void eliminate_steps_rows(const StepsColumn* columns, const double* const* f, std::ptrdiff_t begin,
                                 std::ptrdiff_t end)
{
    using V = typename L::type;
    constexpr std::ptrdiff_t width = L::width;
    double* to[std::size_t{group}];
    const double* from[std::size_t{group}];
    V x[std::size_t{group}][std::size_t{steps}];
    for (int c = 0; c < group; ++c) {
        to[c] = columns[c].to;
        from[c] = columns[c].from;
        for (int t = 0; t < steps; ++t)
            x[c][t] = L::broadcast(columns[c].x[t]);
    }
    std::ptrdiff_t i = begin;
    for (; i + vectors * width <= end; i += vectors * width) {
        V fi[std::size_t{steps}][std::size_t{vectors}];
        for (int t = 0; t < steps; ++t)
            for (int v = 0; v < vectors; ++v)
                fi[t][v] = L::load(f[t] + i + v * width);
        for (int c = 0; c < group; ++c)
            for (int v = 0; v < vectors; ++v) {
                V y = L::load(from[c] + i + v * width);
                for (int t = 0; t < steps; ++t)
                    y = L::sub(y, L::mul(x[c][t], fi[t][v]));
                L::store(to[c] + i + v * width, y);
            }
    }
    if constexpr (vectors > 1)
        for (; i + width <= end; i += width) {
            V fi[std::size_t{steps}];
            for (int t = 0; t < steps; ++t)
                fi[t] = L::load(f[t] + i);
            for (int c = 0; c < group; ++c) {
                V y = L::load(from[c] + i);
                for (int t = 0; t < steps; ++t)
                    y = L::sub(y, L::mul(x[c][t], fi[t]));
                L::store(to[c] + i, y);
            }
        }
    for (; i < end; ++i)
        for (int c = 0; c < group; ++c) {
            double y = from[c][i];
            for (int t = 0; t < steps; ++t)
                y = y - columns[c].x[t] * f[t][i];
            to[c][i] = y;
        }
}

// Groups of four columns, then single ones, on every row outside k to k + steps - 1.
template <class L, int vectors, int steps>
inline void eliminate_steps(const StepsColumn* columns, std::ptrdiff_t count, const double* const* f,
                            std::ptrdiff_t k, std::ptrdiff_t n)
{
    std::ptrdiff_t c = 0;
    for (; c + 4 <= count; c += 4) {
        eliminate_steps_rows<L, vectors, 4, steps>(columns + c, f, 0, k);
        eliminate_steps_rows<L, vectors, 4, steps>(columns + c, f, k + steps, n);
    }
    for (; c < count; ++c) {
        eliminate_steps_rows<L, vectors, 1, steps>(columns + c, f, 0, k);
        eliminate_steps_rows<L, vectors, 1, steps>(columns + c, f, k + steps, n);
    }
}

// EliminationKernels::eliminate_column_steps, the number of steps made a constant.
template <class L, int vectors>
inline void eliminate_column_steps(const StepsColumn* columns, std::ptrdiff_t count, const double* const* f,
                                   std::ptrdiff_t steps, std::ptrdiff_t k, std::ptrdiff_t n)
{
    static_assert(max_joined_steps == 4, "one case per number of steps");
    switch (steps) {
    case 1:
        return eliminate_steps<L, vectors, 1>(columns, count, f, k, n);
    case 2:
        return eliminate_steps<L, vectors, 2>(columns, count, f, k, n);
    case 3:
        return eliminate_steps<L, vectors, 3>(columns, count, f, k, n);
    default:
        return eliminate_steps<L, vectors, 4>(columns, count, f, k, n);
    }
}

// EliminationKernels::subtract_rows: vectors lanes of x stay in registers through
// all the steps, so each value is loaded and stored once; then one lane at a time,
// then one value.
template <class L, int vectors>
inline void subtract_rows(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                          std::ptrdiff_t steps, std::ptrdiff_t count)
{
    using V = typename L::type;
    constexpr std::ptrdiff_t width = L::width;
    std::ptrdiff_t q0 = 0;
    for (; q0 + vectors * width <= count; q0 += vectors * width) {
        V v[std::size_t{vectors}];
        for (int r = 0; r < vectors; ++r)
            v[r] = L::load(x + q0 + r * width);
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count) {
            const V f = L::broadcast(factors[t * factor_step]);
            for (int r = 0; r < vectors; ++r)
                v[r] = L::sub(v[r], L::mul(L::load(row + r * width), f));
        }
        for (int r = 0; r < vectors; ++r)
            L::store(x + q0 + r * width, v[r]);
    }
    for (; q0 + width <= count; q0 += width) {
        V v = L::load(x + q0);
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count)
            v = L::sub(v, L::mul(L::load(row), L::broadcast(factors[t * factor_step])));
        L::store(x + q0, v);
    }
    for (std::ptrdiff_t q = q0; q < count; ++q) {
        double v = x[q];
        for (std::ptrdiff_t t = 0; t < steps; ++t)
            v = v - rows[t * count + q] * factors[t * factor_step];
        x[q] = v;
    }
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
