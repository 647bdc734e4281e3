// The loops of the small-shape kernels, templated on a lane type so that each
// instruction set's file instantiates them with its own vectors. A lane L has
//   L::type, L::width, load, store, broadcast, zero, add, sub, mul, div
// where add(x, y) is x + y and so on, each one rounded operation per element.
#ifndef TARNVELL_SRC_KERNELS_SMALL_SHAPES_LOOPS_HPP
#define TARNVELL_SRC_KERNELS_SMALL_SHAPES_LOOPS_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// Plain doubles, one at a time: the portable lane and every variant's last row.
struct ScalarLane {
    using type = double;
    static constexpr std::ptrdiff_t width = 1;
    static double load(const double* p) { return *p; }
    static void store(double* p, double x) { *p = x; }
    static double broadcast(double x) { return x; }
    static double zero() { return 0.0; }
    static double add(double x, double y) { return x + y; }
    static double sub(double x, double y) { return x - y; }
    static double mul(double x, double y) { return x * y; }
    static double div(double x, double y) { return x / y; }
};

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

// All of C, block_cols columns at a time and the rest one by one; Rows<cols>::run
// covers the m rows of the columns it is given.
template <int block_cols, template <int> class Rows>
inline void product_columns(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                            const double* const* b, double* const* c)
{
    std::ptrdiff_t j = 0;
    for (; j + block_cols <= n; j += block_cols)
        Rows<block_cols>::run(m, k, a, b + j, c + j);
    for (; j < n; ++j)
        Rows<1>::run(m, k, a, b + j, c + j);
}

// The Gauss-Jordan step of SmallShapeKernels::row_step, whole vectors from the
// one holding begin.
template <class L>
inline void row_step(double* rows, std::ptrdiff_t n, std::ptrdiff_t stride, std::ptrdiff_t k,
                     std::ptrdiff_t begin, double d)
{
    const std::ptrdiff_t q0 = begin / L::width * L::width;
    double* pivot = rows + k * stride;
    const typename L::type divisor = L::broadcast(d);
    for (std::ptrdiff_t q = q0; q < stride; q += L::width)
        L::store(pivot + q, L::div(L::load(pivot + q), divisor));
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        if (i == k)
            continue;
        double* row = rows + i * stride;
        const typename L::type f = L::broadcast(row[k]);
        for (std::ptrdiff_t q = q0; q < stride; q += L::width)
            L::store(row + q, L::sub(L::load(row + q), L::mul(L::load(pivot + q), f)));
    }
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
