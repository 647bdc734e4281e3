// Packing of A's and B's blocks into the panels a micro-kernel reads, templated on
// the tile so that each variant's file instantiates them with its own sizes and
// instruction set: with the panel width known, the copies compile to whole vector
// moves instead of loops of runtime length.
#ifndef TARNVELL_SRC_KERNELS_GEMM_PACKING_HPP
#define TARNVELL_SRC_KERNELS_GEMM_PACKING_HPP

#include <cstring>

#include "kernels/gemm.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's. For the same
// reason no standard-library template is used here: its instances would be weak
// symbols, of which the linker keeps one copy for the whole library.
namespace {

inline std::ptrdiff_t at_most(std::ptrdiff_t limit, std::ptrdiff_t x) { return x < limit ? x : limit; }

// Rows i0 to i0 + mr - 1 of steps contiguous columns to a panel's consecutive
// steps. A copy of a constant size into the packing buffer, which overlaps nothing,
// compiles to whole vector moves.
template <std::ptrdiff_t mr, std::ptrdiff_t steps>
inline void copy_panel_steps(const double* const* src, std::ptrdiff_t i0, double* to)
{
    for (std::ptrdiff_t q = 0; q < steps; ++q)
        std::memcpy(to + q * mr, src[q] + i0, mr * sizeof(double));
}

// Packs rows [0, rows) x steps [0, kc) of A into panels of mr rows, step-major,
// padding the last panel with zeros. Eight steps are taken across all panels
// before the next eight: the reads stay eight streams down the columns, and the
// writes are runs of whole cache lines rather than stores kc * mr apart (often a
// power of two, which would pile them into one set of the L1 cache).
template <std::ptrdiff_t mr>
void pack_a(const Operand& a, std::ptrdiff_t rows, std::ptrdiff_t kc, double* out)
{
    constexpr std::ptrdiff_t group = 8;
    const std::ptrdiff_t step = row_step(a), full = step == 1 ? rows - rows % mr : 0;
    for (std::ptrdiff_t p0 = 0; p0 < kc; p0 += group) {
        const std::ptrdiff_t steps = at_most(group, kc - p0);
        const double* src[group];
        for (std::ptrdiff_t q = 0; q < steps; ++q)
            src[q] = column(a, p0 + q);
        std::ptrdiff_t i0 = 0;
        for (; i0 < full; i0 += mr) {
            double* to = out + i0 * kc + p0 * mr;
            if (steps == group)
                copy_panel_steps<mr, group>(src, i0, to);
            else
                for (std::ptrdiff_t q = 0; q < steps; ++q)
                    copy_panel_steps<mr, 1>(src + q, i0, to + q * mr);
        }
        for (; i0 < rows; i0 += mr) {
            const std::ptrdiff_t height = at_most(mr, rows - i0);
            double* to = out + i0 * kc + p0 * mr;
            for (std::ptrdiff_t q = 0; q < steps; ++q, to += mr) {
                for (std::ptrdiff_t i = 0; i < mr; ++i) // a constant length: vector stores
                    to[i] = 0.0;
                for (std::ptrdiff_t i = 0; i < height; ++i)
                    to[i] = src[q][(i0 + i) * step];
            }
        }
    }
}

// Packs steps [0, kc) x columns [0, cols) of B into panels of nr columns,
// step-major, padding the last panel with zeros. The output is written in order.
template <std::ptrdiff_t nr>
void pack_b(const Operand& b, std::ptrdiff_t kc, std::ptrdiff_t cols, double* out)
{
    const std::ptrdiff_t step = row_step(b);
    // Rows stored contiguously (a strided view with unit column stride): a panel's
    // step is nr adjacent values, one copy of a constant size.
    const bool rows_contiguous = !b.columns && b.col_stride == 1;
    for (std::ptrdiff_t j0 = 0; j0 < cols; j0 += nr) {
        const std::ptrdiff_t width = at_most(nr, cols - j0);
        if (rows_contiguous && width == nr) {
            const double* row = column(b, j0);
            for (std::ptrdiff_t p = 0; p < kc; ++p, out += nr, row += step)
                std::memcpy(out, row, nr * sizeof(double));
            continue;
        }
        const double* src[std::size_t{nr}];
        for (std::ptrdiff_t j = 0; j < width; ++j)
            src[j] = column(b, j0 + j);
        if (width == nr)
            for (std::ptrdiff_t p = 0; p < kc; ++p, out += nr)
                for (std::ptrdiff_t j = 0; j < nr; ++j)
                    out[j] = src[j][p * step];
        else
            for (std::ptrdiff_t p = 0; p < kc; ++p, out += nr) {
                for (std::ptrdiff_t j = 0; j < nr; ++j)
                    out[j] = 0.0;
                for (std::ptrdiff_t j = 0; j < width; ++j)
                    out[j] = src[j][p * step];
            }
    }
}

// pack_b<nr> with whole panels of a column table taken `steps` steps at a time by
// transpose(src, p, out), which writes steps p to p + steps - 1 of the panel's nr
// columns src as that many consecutive panel steps: the form of the instruction
// sets' register transposes.
template <std::ptrdiff_t nr, std::ptrdiff_t steps, class Transpose>
void pack_b_transposed(const Operand& b, std::ptrdiff_t kc, std::ptrdiff_t cols, double* out,
                       Transpose transpose)
{
    if (!b.columns) {
        pack_b<nr>(b, kc, cols, out);
        return;
    }
    const std::ptrdiff_t whole = cols - cols % nr, transposed = kc - kc % steps;
    for (std::ptrdiff_t j0 = 0; j0 < whole; j0 += nr) {
        const double* src[std::size_t{nr}];
        for (std::ptrdiff_t j = 0; j < nr; ++j)
            src[j] = column(b, j0 + j);
        std::ptrdiff_t p = 0;
        for (; p < transposed; p += steps, out += steps * nr)
            transpose(src, p, out);
        for (; p < kc; ++p, out += nr)
            for (std::ptrdiff_t j = 0; j < nr; ++j)
                out[j] = src[j][p];
    }
    if (whole < cols)
        pack_b<nr>(shifted(b, 0, whole), kc, cols - whole, out);
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
