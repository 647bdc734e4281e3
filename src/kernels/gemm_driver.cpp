// The blocking loops around a micro-kernel and its packing, the same for every variant.
//
// For each block of nc columns of B and each block of kc steps of the summed index
// (in ascending order, so every element of C receives its terms in order), B's block
// is packed into panels of nr columns; then for each block of mc rows of A, A's
// block is packed into panels of mr rows and every mr x nr tile of C is updated by
// the micro-kernel. C is stored and reloaded between k blocks, which is exact; an
// assignment's first k block starts its tiles from +0.0 and the later ones add.
#include "kernels/gemm.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "kernels/kernel_table.hpp"

namespace tarnvell {
namespace kernels {

namespace {

using Index = std::ptrdiff_t;

Index round_up(Index x, Index multiple) { return (x + multiple - 1) / multiple * multiple; }

// The block length that splits extent into as few blocks of at most limit (a
// multiple of unit) as possible, all of the same length in units but the last:
// a remainder of a few rows or columns would otherwise cost as much packing and
// cache refilling as a full block.
Index balanced(Index extent, Index limit, Index unit)
{
    const Index blocks = (extent + limit - 1) / limit;
    return std::min(limit, round_up((extent + blocks - 1) / blocks, unit));
}

// A packing buffer starting on a cache line, so a kernel's vector loads never
// straddle two lines.
class PackBuffer {
public:
    explicit PackBuffer(Index count) : storage(new double[static_cast<std::size_t>(count + line)]) {}
    double* get() const
    {
        const auto address = reinterpret_cast<std::uintptr_t>(storage.get());
        return storage.get() + (line - address / sizeof(double) % line) % line;
    }

private:
    static constexpr Index line = 64 / sizeof(double);
    std::unique_ptr<double[]> storage;
};

// Per-call state: the variant, its packing buffers (no larger than the blocks, nor
// than the operands) and a tile for edges.
class Blocked {
public:
    Blocked(const GemmVariant& v, Update op, Index m, Index n, Index k)
        : variant(v), op(op), mc(balanced(m, v.mc, v.mr)), kc(balanced(k, v.kc, 1)),
          nc(balanced(n, v.nc, v.nr)), a_pack(mc * kc), b_pack(kc * nc),
          edge(static_cast<std::size_t>(v.mr * v.nr)), columns(static_cast<std::size_t>(v.nr))
    {}

    void run(Index m, Index n, Index k, const Operand& a, const Operand& b, const Target& c)
    {
        for (Index jc = 0; jc < n; jc += nc) {
            const Index cols = std::min(nc, n - jc);
            for (Index pc = 0; pc < k; pc += kc) {
                const Index steps = std::min(kc, k - pc);
                const bool fresh = op == Update::assign && pc == 0;
                const MicroKernel kernel = fresh                    ? variant.assign
                                           : op == Update::subtract ? variant.subtract
                                                                    : variant.add;
                const PartialKernel partial = fresh                    ? variant.partial_assign
                                              : op == Update::subtract ? variant.partial_subtract
                                                                       : variant.partial_add;
                variant.pack_b(shifted(b, pc, jc), steps, cols, b_pack.get());
                for (Index ic = 0; ic < m; ic += mc) {
                    const Index rows = std::min(mc, m - ic);
                    variant.pack_a(shifted(a, ic, pc), rows, steps, a_pack.get());
                    update_block(kernel, partial, fresh, rows, cols, steps, shifted(c, ic, jc));
                }
            }
        }
    }

private:
    // fresh: the kernel starts from +0.0, so C is not read.
    void update_block(MicroKernel kernel, PartialKernel partial, bool fresh, Index rows, Index cols,
                      Index steps, const Target& c)
    {
        const Index mr = variant.mr, nr = variant.nr;
        const double* b_panel = b_pack.get();
        for (Index jr = 0; jr < cols; jr += nr, b_panel += steps * nr) {
            const double* a_panel = a_pack.get();
            for (Index ir = 0; ir < rows; ir += mr, a_panel += steps * mr) {
                const Index height = std::min(mr, rows - ir), width = std::min(nr, cols - jr);
                if (row_step(c) == 1 && (height == mr || partial)) {
                    // Columns past a narrow tile's width are computed into the edge
                    // tile and dropped.
                    for (Index j = 0; j < nr; ++j)
                        columns[static_cast<std::size_t>(j)] =
                            j < width ? column(c, jr + j) + ir : edge.data() + j * mr;
                    if (height == mr)
                        kernel(steps, a_panel, b_panel, columns.data());
                    else
                        partial(steps, a_panel, b_panel, columns.data(), height);
                } else {
                    update_edge(kernel, fresh, steps, a_panel, b_panel, shifted(c, ir, jr), height, width);
                }
            }
        }
    }

    // A tile of fewer rows (or with non-contiguous rows) goes through a full-size
    // copy; the padding rows and columns are computed and dropped.
    void update_edge(MicroKernel kernel, bool fresh, Index kc, const double* a_panel, const double* b_panel,
                     const Target& c, Index height, Index width)
    {
        const Index mr = variant.mr, step = row_step(c);
        for (Index j = 0; j < variant.nr; ++j) {
            double* tile = edge.data() + j * mr;
            columns[static_cast<std::size_t>(j)] = tile;
            for (Index i = 0; i < mr; ++i)
                tile[i] = !fresh && j < width && i < height ? column(c, j)[i * step] : 0.0;
        }
        kernel(kc, a_panel, b_panel, columns.data());
        for (Index j = 0; j < width; ++j)
            for (Index i = 0; i < height; ++i)
                column(c, j)[i * step] = edge[static_cast<std::size_t>(j * mr + i)];
    }

    const GemmVariant& variant;
    const Update op;
    const Index mc, kc, nc; // this call's blocks
    PackBuffer a_pack, b_pack;
    std::vector<double> edge;
    std::vector<double*> columns;
};

} // namespace

void update(const GemmVariant& variant, Update op, Index m, Index n, Index k, Operand a, Operand b, Target c)
{
    if (m <= 0 || n <= 0)
        return;
    if (k <= 0) {
        // An empty sum: an assignment leaves +0.0, an update changes nothing.
        if (op == Update::assign)
            for (Index j = 0; j < n; ++j)
                for (Index i = 0; i < m; ++i)
                    column(c, j)[i * row_step(c)] = 0.0;
        return;
    }
    Blocked(variant, op, m, n, k).run(m, n, k, a, b, c);
}

void update(Update op, Index m, Index n, Index k, Operand a, Operand b, Target c)
{
    update(active_kernels().gemm, op, m, n, k, a, b, c);
}

} // namespace kernels
} // namespace tarnvell
