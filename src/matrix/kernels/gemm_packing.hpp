// Packing of A's and B's blocks into the panels a micro-kernel reads, templated on
// the tile so that each variant's file instantiates them with its own sizes and
// instruction set: with the panel width known, the copies compile to whole vector
// moves instead of loops of runtime length.
#ifndef TARNVELL_SRC_MATRIX_KERNELS_GEMM_PACKING_HPP
#define TARNVELL_SRC_MATRIX_KERNELS_GEMM_PACKING_HPP

#include <algorithm>

#include "matrix/kernels/gemm.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// Packs rows [0, rows) x steps [0, kc) of A into panels of mr rows, step-major,
// padding the last panel with zeros. A few steps are taken across all panels
// before the next few: the reads stay a few streams down the columns, and the
// writes are runs of whole cache lines rather than stores kc * mr apart (often a
// power of two, which would pile them into one set of the L1 cache).
template <std::ptrdiff_t mr>
void pack_a(const Operand& a, std::ptrdiff_t rows, std::ptrdiff_t kc, double* out)
{
    constexpr std::ptrdiff_t group = 8;
    const std::ptrdiff_t step = a.row_step();
    for (std::ptrdiff_t p0 = 0; p0 < kc; p0 += group) {
        const std::ptrdiff_t p1 = std::min(kc, p0 + group);
        for (std::ptrdiff_t i0 = 0; i0 < rows; i0 += mr) {
            const std::ptrdiff_t height = std::min(mr, rows - i0);
            double* to = out + i0 * kc + p0 * mr;
            for (std::ptrdiff_t p = p0; p < p1; ++p, to += mr) {
                const double* src = a.column(p) + i0 * step;
                if (height == mr && step == 1) {
                    double values[mr]; // all loads before the stores: whole vector moves
                    std::copy_n(src, mr, values);
                    std::copy_n(values, mr, to);
                } else {
                    for (std::ptrdiff_t i = 0; i < height; ++i)
                        to[i] = src[i * step];
                    std::fill(to + height, to + mr, 0.0);
                }
            }
        }
    }
}

// Packs steps [0, kc) x columns [0, cols) of B into panels of nr columns,
// step-major, padding the last panel with zeros. The output is written in order.
template <std::ptrdiff_t nr>
void pack_b(const Operand& b, std::ptrdiff_t kc, std::ptrdiff_t cols, double* out)
{
    const std::ptrdiff_t step = b.row_step();
    for (std::ptrdiff_t j0 = 0; j0 < cols; j0 += nr) {
        const std::ptrdiff_t width = std::min(nr, cols - j0);
        const double* src[nr];
        for (std::ptrdiff_t j = 0; j < width; ++j)
            src[j] = b.column(j0 + j);
        if (width == nr)
            for (std::ptrdiff_t p = 0; p < kc; ++p, out += nr)
                for (std::ptrdiff_t j = 0; j < nr; ++j)
                    out[j] = src[j][p * step];
        else
            for (std::ptrdiff_t p = 0; p < kc; ++p, out += nr) {
                for (std::ptrdiff_t j = 0; j < width; ++j)
                    out[j] = src[j][p * step];
                std::fill(out + width, out + nr, 0.0);
            }
    }
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
