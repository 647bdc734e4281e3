// The loops of the small-shape product (small_shapes.hpp), templated on lane types
// (scalar_lane.hpp) so that each instruction set's file instantiates them with its
// own vectors.
#ifndef TARNVELL_SRC_KERNELS_SMALL_SHAPES_LOOPS_HPP
#define TARNVELL_SRC_KERNELS_SMALL_SHAPES_LOOPS_HPP

#include <cstddef>

#include "kernels/scalar_lane.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// Rows i0 to i0 + vectors * L::width - 1 of cols columns of C: the accumulators
// stay in registers through all k steps, each step one load of A's column per
// vector and one broadcast of B per column.
template <class L, int vectors, int cols>
inline void product_tile(std::ptrdiff_t k, const double* const* a, std::ptrdiff_t i0, const double* const* b,
                         double* const* c)
{
    typename L::type acc[std::size_t{cols}][std::size_t{vectors}];
    for (int j = 0; j < cols; ++j)
        for (int v = 0; v < vectors; ++v)
            acc[j][v] = L::zero();
    for (std::ptrdiff_t p = 0; p < k; ++p) {
        const double* column = a[p] + i0;
        typename L::type x[std::size_t{vectors}];
        for (int v = 0; v < vectors; ++v)
            x[v] = L::load(column + v * L::width);
        for (int j = 0; j < cols; ++j) {
            const typename L::type y = L::broadcast(b[j][p]);
            for (int v = 0; v < vectors; ++v)
                acc[j][v] = L::add(L::mul(x[v], y), acc[j][v]);
        }
    }
    for (int j = 0; j < cols; ++j)
        for (int v = 0; v < vectors; ++v)
            L::store(c[j] + i0 + v * L::width, acc[j][v]);
}

// A tile of vectors lanes of L, for product_rows.
template <class L, int vectors> struct Tile {
    static constexpr std::ptrdiff_t height = vectors * L::width;
    template <int cols>
    static void run(std::ptrdiff_t k, const double* const* a, std::ptrdiff_t i0, const double* const* b,
                    double* const* c)
    {
        product_tile<L, vectors, cols>(k, a, i0, b, c);
    }
};

// The m rows of cols columns: tiles of the widest kind while they fit, then at
// most one of each narrower kind, each half the height of the one before.
template <int cols, class Widest, class... Narrower>
inline void product_rows(std::ptrdiff_t m, std::ptrdiff_t k, const double* const* a, const double* const* b,
                         double* const* c)
{
    std::ptrdiff_t i = 0;
    for (; i + Widest::height <= m; i += Widest::height)
        Widest::template run<cols>(k, a, i, b, c);
    const auto narrower = [&](auto tile) {
        if (i + decltype(tile)::height <= m) {
            decltype(tile)::template run<cols>(k, a, i, b, c);
            i += decltype(tile)::height;
        }
    };
    (narrower(Narrower()), ...);
}

// The tiles that product_rows takes down the rows, widest first.
template <class... Tiles> struct RowTiles {
    template <int cols>
    static void run(std::ptrdiff_t m, std::ptrdiff_t k, const double* const* a, const double* const* b,
                    double* const* c)
    {
        product_rows<cols, Tiles...>(m, k, a, b, c);
    }
};

// The SmallProduct: block_cols columns at a time down the rows in the tiles of
// Block, then each remaining column in those of Column (with one column's
// accumulators, taller tiles fit the registers).
template <int block_cols, class Block, class Column>
void small_product(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                   const double* const* b, double* const* c)
{
    std::ptrdiff_t j = 0;
    for (; j + block_cols <= n; j += block_cols)
        Block::template run<block_cols>(m, k, a, b + j, c + j);
    for (; j < n; ++j)
        Column::template run<1>(m, k, a, b + j, c + j);
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
