// The loops of the matrix-vector kernels (gemv.hpp), templated on a lane type
// (scalar_lane.hpp), so that each instruction set's file instantiates them with
// its own vectors. Two ways, chosen by the matrix's size:
//   - strips: for small matrices (up to a number of elements each instruction
//     set's file gives), a strip of rows' sums stays in registers across all the
//     columns (the small product's single-column tiles, small_shapes_loops.hpp),
//     so y is written once and the tallest strip's independent sums hide the add
//     latency;
//   - passes: beyond it, width columns per pass over y, their values broadcast
//     once per pass, vectors lanes of rows per step, so the columns stream from
//     memory side by side while y is loaded and stored once per width columns.
#ifndef TARNVELL_SRC_KERNELS_GEMV_LOOPS_HPP
#define TARNVELL_SRC_KERNELS_GEMV_LOOPS_HPP

#include <cstddef>

#include "kernels/small_shapes_loops.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// Adds the terms of columns a[0], ..., a[count - 1] to every y[i], in column order;
// with assign, to +0.0 instead of y[i].
template <class L, int vectors, int count, bool assign>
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
            s[r] = assign ? L::zero() : L::load(y + i + r * lanes);
        for (int c = 0; c < count; ++c)
            for (int r = 0; r < vectors; ++r)
                s[r] = L::add(L::mul(L::load(a[c] + i + r * lanes), vc[c]), s[r]);
        for (int r = 0; r < vectors; ++r)
            L::store(y + i + r * lanes, s[r]);
    }
    for (; i + lanes <= rows; i += lanes) {
        V s = assign ? L::zero() : L::load(y + i);
        for (int c = 0; c < count; ++c)
            s = L::add(L::mul(L::load(a[c] + i), vc[c]), s);
        L::store(y + i, s);
    }
    for (; i < rows; ++i) {
        double s = assign ? 0.0 : y[i];
        for (int c = 0; c < count; ++c)
            s = a[c][i] * v[c] + s;
        y[i] = s;
    }
}

// The GemvKernel: strips of the rows in the tiles of Strips (a RowTiles) for
// matrices of up to strip_elements elements, else passes of width columns, then
// single columns, the first pass assigning y.
template <class L, int width, int vectors, class Strips, std::ptrdiff_t strip_elements>
inline void gemv_columns(std::ptrdiff_t rows, std::ptrdiff_t cols, const double* const* columns,
                         const double* v, double* y)
{
    // Every matrix without columns takes the strips, which store +0.0: the passes
    // have at least one column to assign y with.
    if (rows * cols <= strip_elements) {
        Strips::template run<1>(rows, cols, columns, &v, &y);
        return;
    }
    std::ptrdiff_t j = 0;
    if (cols >= width) {
        columns_pass<L, vectors, width, true>(rows, columns, v, y);
        j = width;
    } else {
        columns_pass<L, vectors, 1, true>(rows, columns, v, y);
        j = 1;
    }
    for (; j + width <= cols; j += width)
        columns_pass<L, vectors, width, false>(rows, columns + j, v + j, y);
    for (; j < cols; ++j)
        columns_pass<L, vectors, 1, false>(rows, columns + j, v + j, y);
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
