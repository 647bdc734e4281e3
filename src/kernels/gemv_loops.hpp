// The loops of the matrix-vector kernels (gemv.hpp), templated on a lane type
// (scalar_lane.hpp), so that each instruction set's file instantiates them with
// its own vectors: width columns per pass over y, their values broadcast once per
// pass, vectors lanes of rows per step, so y is loaded and stored once per width
// columns while the columns stream from memory and the independent sums hide the
// add latency.
#ifndef TARNVELL_SRC_KERNELS_GEMV_LOOPS_HPP
#define TARNVELL_SRC_KERNELS_GEMV_LOOPS_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// Adds the terms of columns a[0], ..., a[count - 1] to every y[i], in column order.
template <class L, int vectors, int count>
inline void columns_pass(std::ptrdiff_t rows, const double* const* a, const double* v, double* y)
{
    using V = typename L::type;
    constexpr std::ptrdiff_t lanes = L::width;
    V vc[std::size_t{count}];
    for (int c = 0; c < count; ++c)
        vc[c] = L::broadcast(v[c]);
    std::ptrdiff_t i = 0;
    for (; i + vectors * lanes <= rows; i += vectors * lanes) {
        V s[std::size_t{vectors}];
        for (int r = 0; r < vectors; ++r)
            s[r] = L::load(y + i + r * lanes);
        for (int c = 0; c < count; ++c)
            for (int r = 0; r < vectors; ++r)
                s[r] = L::add(L::mul(L::load(a[c] + i + r * lanes), vc[c]), s[r]);
        for (int r = 0; r < vectors; ++r)
            L::store(y + i + r * lanes, s[r]);
    }
    for (; i + lanes <= rows; i += lanes) {
        V s = L::load(y + i);
        for (int c = 0; c < count; ++c)
            s = L::add(L::mul(L::load(a[c] + i), vc[c]), s);
        L::store(y + i, s);
    }
    for (; i < rows; ++i) {
        double s = y[i];
        for (int c = 0; c < count; ++c)
            s = a[c][i] * v[c] + s;
        y[i] = s;
    }
}

// The GemvKernel: passes of width columns, then single columns.
template <class L, int width, int vectors>
inline void gemv_columns(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns,
                         const double* v, double* y)
{
    std::ptrdiff_t j = 0;
    for (; j + width <= cols; j += width)
        columns_pass<L, vectors, width>(rows, columns + j, v + j, y);
    for (; j < cols; ++j)
        columns_pass<L, vectors, 1>(rows, columns + j, v + j, y);
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
