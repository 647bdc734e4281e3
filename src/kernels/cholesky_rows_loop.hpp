// The loop of EliminationKernels::cholesky_rows (elimination.hpp), templated on a
// lane type (scalar_lane.hpp) so that each instruction set's file instantiates it
// with its own vectors. A block of rows at a time, its columns in registers: at
// step k column k is finished (its division) and its terms go into every later
// column, so each element receives its subtractions for k ascending, then its
// division, as the scalar loop at the end does one row at a time.
#ifndef TARNVELL_SRC_KERNELS_CHOLESKY_ROWS_LOOP_HPP
#define TARNVELL_SRC_KERNELS_CHOLESKY_ROWS_LOOP_HPP

#include <cstddef>

#include "kernels/elimination.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// Step k and the later ones on vectors vectors of rows from row i, their columns'
// values in s: column k finished (its division, stored), its terms subtracted from
// the later columns. Unrolled by the template, so that s stays in registers as far
// as they go.
template <class L, int vectors, std::ptrdiff_t width, std::ptrdiff_t k>
inline void cholesky_row_steps(typename L::type (&s)[width][vectors], double* x, std::ptrdiff_t ld,
                               const double* t, std::ptrdiff_t t_ld)
{
    if constexpr (k < width) {
        using V = typename L::type;
        const V pivot = L::broadcast(t[k + k * t_ld]);
        V done[vectors];
        for (int v = 0; v < vectors; ++v) {
            done[v] = L::div(s[k][v], pivot);
            L::store(x + v * L::width + k * ld, done[v]);
        }
        for (std::ptrdiff_t j = k + 1; j < width; ++j) {
            const V f = L::broadcast(t[j + k * t_ld]);
            for (int v = 0; v < vectors; ++v)
                s[j][v] = L::sub(s[j][v], L::mul(done[v], f));
        }
        cholesky_row_steps<L, vectors, width, k + 1>(s, x, ld, t, t_ld);
    }
}

// EliminationKernels::cholesky_rows: the full width vectors vectors of rows at a
// time (a cache line of each column, whose lines may share a set of the cache), a
// narrower width and the last rows one row at a time.
template <class L, int vectors>
inline void cholesky_rows(double* x, std::ptrdiff_t ld, std::ptrdiff_t rows, const double* t,
                          std::ptrdiff_t t_ld, std::ptrdiff_t width)
{
    using V = typename L::type;
    constexpr std::ptrdiff_t block = L::width * vectors;
    std::ptrdiff_t i = 0;
    if (width == cholesky_row_width)
        for (; i + block <= rows; i += block) {
            V s[cholesky_row_width][vectors];
            for (std::ptrdiff_t j = 0; j < cholesky_row_width; ++j)
                for (int v = 0; v < vectors; ++v)
                    s[j][v] = L::load(x + i + v * L::width + j * ld);
            cholesky_row_steps<L, vectors, cholesky_row_width, 0>(s, x + i, ld, t, t_ld);
        }
    for (; i < rows; ++i)
        for (std::ptrdiff_t j = 0; j < width; ++j) {
            double s = x[i + j * ld];
            for (std::ptrdiff_t k = 0; k < j; ++k)
                s = s - x[i + k * ld] * t[j + k * t_ld];
            x[i + j * ld] = s / t[j + j * t_ld];
        }
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
