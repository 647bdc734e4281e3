// The blocking loops around a micro-kernel and its packing, the same for every variant.
//
// For each block of nc columns of B and each block of kc steps of the summed index
// (in ascending order, so every element of C receives its terms in order), B's block
// is packed into panels of nr columns; then for each block of mc rows of A (of each
// of the call's row parts, which share B), A's
// block is packed into panels of mr rows and every mr x nr tile of C is updated by
// the micro-kernel. C is stored and reloaded between k blocks, which is exact; an
// assignment's first k block starts its tiles from +0.0 and the later ones add.
#include "kernels/gemm.hpp"

#include <algorithm>
#include <cstdint>

#include "kernels/gemm_workspace.hpp"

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

// The rows of A's block for blocks of kc steps: A's block keeps the size of the
// configuration's mc x kc, so an update of fewer steps packs more rows at once
// and streams B's block from L3 fewer times.
Index block_rows(const GemmBlocks& blocks, Index kc, Index mr)
{
    return std::max(blocks.mc, blocks.mc * blocks.kc / kc / mr * mr);
}

// An update of n columns of C over k steps: this call's blocks and packing buffers
// (no larger than the blocks, nor than the operands), from the operation's
// workspace.
class BlockedUpdate {
public:
    BlockedUpdate(const GemmWorkspace& w, Update op, Index n, Index k)
        : tile(w.variant().tile), blocks(w.variant().blocks), op(op), n(n), k(k),
          kc(balanced(k, blocks.kc, 1)), nc(balanced(n, blocks.nc, tile.nr)),
          rows_limit(block_rows(blocks, kc, tile.mr)), a_pack(w.a_pack()), b_pack(w.b_pack()), edge(w.edge()),
          columns(w.tile())
    {}

    // Each part's rows of C receive the products of its rows of A with B, whose
    // blocks are packed once for all the parts.
    void run(const RowPart* parts, int count, const Operand& b)
    {
        for (Index jc = 0; jc < n; jc += nc) {
            const Index cols = std::min(nc, n - jc);
            for (Index pc = 0; pc < k; pc += kc) {
                const Index steps = std::min(kc, k - pc);
                const bool fresh = op == Update::assign && pc == 0;
                const MicroKernel kernel = fresh                    ? tile.assign
                                           : op == Update::subtract ? tile.subtract
                                                                    : tile.add;
                const PartialKernel partial = fresh                    ? tile.partial_assign
                                              : op == Update::subtract ? tile.partial_subtract
                                                                       : tile.partial_add;
                tile.pack_b(shifted(b, pc, jc), steps, cols, b_pack);
                for (const RowPart* part = parts; part != parts + count; ++part) {
                    const Index m = part->rows;
                    if (m == 0)
                        continue;
                    const Index mc = balanced(m, rows_limit, tile.mr);
                    for (Index ic = 0; ic < m; ic += mc) {
                        const Index rows = std::min(mc, m - ic);
                        tile.pack_a(shifted(part->a, ic, pc), rows, steps, a_pack);
                        update_block(kernel, partial, fresh, rows, cols, steps, shifted(part->c, ic, jc));
                    }
                }
            }
        }
    }

private:
    // fresh: the kernel starts from +0.0, so C is not read.
    void update_block(MicroKernel kernel, PartialKernel partial, bool fresh, Index rows, Index cols,
                      Index steps, const Target& c)
    {
        const Index mr = tile.mr, nr = tile.nr;
        const double* b_panel = b_pack;
        for (Index jr = 0; jr < cols; jr += nr, b_panel += steps * nr) {
            const double* a_panel = a_pack;
            for (Index ir = 0; ir < rows; ir += mr, a_panel += steps * mr) {
                const Index height = std::min(mr, rows - ir), width = std::min(nr, cols - jr);
                if (row_step(c) == 1 && (height == mr || partial)) {
                    // Columns past a narrow tile's width are computed into the edge
                    // tile and dropped.
                    for (Index j = 0; j < nr; ++j)
                        columns[j] = j < width ? column(c, jr + j) + ir : edge + j * mr;
                    if (height == mr)
                        kernel(steps, a_panel, b_panel, columns);
                    else
                        partial(steps, a_panel, b_panel, columns, height);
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
        const Index mr = tile.mr, step = row_step(c);
        for (Index j = 0; j < tile.nr; ++j) {
            double* tile = edge + j * mr;
            columns[j] = tile;
            for (Index i = 0; i < mr; ++i)
                tile[i] = !fresh && j < width && i < height ? column(c, j)[i * step] : 0.0;
        }
        kernel(kc, a_panel, b_panel, columns);
        for (Index j = 0; j < width; ++j)
            for (Index i = 0; i < height; ++i)
                column(c, j)[i * step] = edge[j * mr + i];
    }

    const GemmTile& tile;
    const GemmBlocks& blocks;
    const Update op;
    const Index n, k;       // C's columns and the steps
    const Index kc, nc;     // this call's blocks; each part's rows take their own
    const Index rows_limit; // of A's block
    double* const a_pack;
    double* const b_pack;
    double* const edge;
    double** const columns;
};

constexpr Index line = 64 / sizeof(double); // doubles in a cache line

// The first cache line boundary at or after p.
double* on_line(double* p)
{
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    return p + (line - address / sizeof(double) % line) % line;
}

// An update of an empty shape or an empty sum, which needs no storage: an
// assignment leaves +0.0, an update changes nothing. Returns whether it was one.
bool without_terms(Update op, Index m, Index n, Index k, const Target& c)
{
    if (m > 0 && n > 0 && k > 0)
        return false;
    if (op == Update::assign)
        for (Index j = 0; j < n; ++j)
            for (Index i = 0; i < m; ++i)
                column(c, j)[i * row_step(c)] = 0.0;
    return true;
}

} // namespace

GemmWorkspace::GemmWorkspace(const GemmVariant& v, Index m, Index n, Index k, Index own_doubles) : gemm(v)
{
    // The largest blocks any update of at most m x n x k takes (see balanced).
    const GemmTile& t = v.tile;
    const Index kc = std::min(v.blocks.kc, k), nc = std::min(v.blocks.nc, round_up(n, t.nr));
    const Index a_size = round_up(std::min(v.blocks.mc * v.blocks.kc, round_up(m, t.mr) * kc), line),
                b_size = round_up(kc * nc, line), edge_size = round_up(t.mr * t.nr, line);
    doubles.reset(new double[static_cast<std::size_t>(line + a_size + b_size + edge_size + own_doubles)]);
    columns.reset(new double*[static_cast<std::size_t>(t.nr)]);
    a_block = on_line(doubles.get());
    b_block = a_block + a_size;
    edge_tile = b_block + b_size;
    own_storage = edge_tile + edge_size;
}

void update(GemmWorkspace& workspace, Update op, Index m, Index n, Index k, Operand a, Operand b, Target c)
{
    const RowPart part{m, a, c};
    if (!without_terms(op, m, n, k, c))
        BlockedUpdate(workspace, op, n, k).run(&part, 1, b);
}

void update_row_parts(GemmWorkspace& workspace, Update op, const RowPart (&parts)[2], Index n, Index k,
                      Operand b)
{
    if (n > 0 && k > 0)
        BlockedUpdate(workspace, op, n, k).run(parts, 2, b);
}

void update(const GemmVariant& variant, Update op, Index m, Index n, Index k, Operand a, Operand b, Target c)
{
    if (without_terms(op, m, n, k, c))
        return;
    GemmWorkspace workspace(variant, m, n, k);
    const RowPart part{m, a, c};
    BlockedUpdate(workspace, op, n, k).run(&part, 1, b);
}

} // namespace kernels
} // namespace tarnvell
