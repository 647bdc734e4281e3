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

// Rows begin to end - 1 of a group of columns for two steps at once, as
// eliminate_rows: each load of f and g serves every column of the group, and each
// value takes both steps in registers.
template <class L, int vectors, int group>
inline void eliminate_pair_rows(const StepPairColumn* columns, const double* f, const double* g,
                                std::ptrdiff_t begin, std::ptrdiff_t end)
{
    using V = typename L::type;
    constexpr std::ptrdiff_t width = L::width;
    double* to[std::size_t{group}];
    const double* from[std::size_t{group}];
    V xk[std::size_t{group}], xk1[std::size_t{group}];
    for (int c = 0; c < group; ++c) {
        to[c] = columns[c].to;
        from[c] = columns[c].from;
        xk[c] = L::broadcast(columns[c].xk);
        xk1[c] = L::broadcast(columns[c].xk1);
    }
    std::ptrdiff_t i = begin;
    for (; i + vectors * width <= end; i += vectors * width) {
        V fi[std::size_t{vectors}], gi[std::size_t{vectors}];
        for (int v = 0; v < vectors; ++v) {
            fi[v] = L::load(f + i + v * width);
            gi[v] = L::load(g + i + v * width);
        }
        for (int c = 0; c < group; ++c)
            for (int v = 0; v < vectors; ++v)
                L::store(to[c] + i + v * width,
                         L::sub(L::sub(L::load(from[c] + i + v * width), L::mul(xk[c], fi[v])),
                                L::mul(xk1[c], gi[v])));
    }
    if constexpr (vectors > 1)
        for (; i + width <= end; i += width) {
            const V fi = L::load(f + i), gi = L::load(g + i);
            for (int c = 0; c < group; ++c)
                L::store(to[c] + i,
                         L::sub(L::sub(L::load(from[c] + i), L::mul(xk[c], fi)), L::mul(xk1[c], gi)));
        }
    for (; i < end; ++i)
        for (int c = 0; c < group; ++c)
            to[c][i] = (from[c][i] - columns[c].xk * f[i]) - columns[c].xk1 * g[i];
}

template <class L, int vectors, int group>
inline void eliminate_pair_group(const StepPairColumn* columns, const double* f, const double* g,
                                 std::ptrdiff_t k, std::ptrdiff_t n)
{
    eliminate_pair_rows<L, vectors, group>(columns, f, g, 0, k);
    eliminate_pair_rows<L, vectors, group>(columns, f, g, k + 2, n);
}

// EliminationKernels::eliminate_column_pairs: groups of four columns, then single
// ones.
template <class L, int vectors>
inline void eliminate_column_pairs(const StepPairColumn* columns, std::ptrdiff_t count, const double* f,
                                   const double* g, std::ptrdiff_t k, std::ptrdiff_t n)
{
    std::ptrdiff_t c = 0;
    for (; c + 4 <= count; c += 4)
        eliminate_pair_group<L, vectors, 4>(columns + c, f, g, k, n);
    for (; c < count; ++c)
        eliminate_pair_group<L, vectors, 1>(columns + c, f, g, k, n);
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
