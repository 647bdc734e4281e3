// The product's parts apart, for every configuration's table this CPU runs, to
// tell where a whole product's time goes beside the machine's limit:
//   gemm-tile/<configuration>/l1       the add micro-kernel alone, on one packed
//                                      panel pair and one C tile that stay in L1
//   gemm-tile/<configuration>/block    the tiles of one block of the driver (its
//                                      packed A and B blocks, C of mc x nc), as the
//                                      driver runs them, without the packing
//   gemm-pack/<configuration>/<n>      all the packing of an n x n x n product,
//                                      without the tiles (rate: elements packed)
//   gemm-blocks/<configuration>/<mc>x<kc>x<nc>/<n>
//                                      the whole product with other cache blocks
//                                      than the table's, to tune them in one process
//   inverse-blocks/<configuration>/<mc>x<kc>x<nc>/<n>
//                                      the blocked inversion with the same blocks,
//                                      whose updates take fewer steps than kc
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "kernels/kernel_table.hpp"
#include "operations/inversion/gauss_jordan.hpp"

namespace bench {

namespace {

using tarnvell::kernels::GemmBlocks;
using tarnvell::kernels::GemmTile;
using tarnvell::kernels::GemmVariant;
using tarnvell::kernels::KernelTable;
using tarnvell::kernels::Operand;
using tarnvell::kernels::Target;
using tarnvell::kernels::Update;

// A rows x cols block stored by columns, column j at columns[j].
struct Block {
    std::ptrdiff_t rows;
    std::vector<double> values;
    std::vector<double*> columns;
    Block(std::ptrdiff_t rows, std::ptrdiff_t cols, std::uint64_t seed)
        : rows(rows), values(bench::values(static_cast<std::size_t>(rows * cols), seed))
    {
        for (std::ptrdiff_t j = 0; j < cols; ++j)
            columns.push_back(values.data() + j * rows);
    }
    Operand operand() const { return Operand::strided(values.data(), 1, rows); }
};

// Packed panels of one driver block and the C they update.
struct Packed {
    std::vector<double> a, b;
    Block c;
    std::vector<double*> tile;
    Packed(const GemmTile& t, std::ptrdiff_t mc, std::ptrdiff_t kc, std::ptrdiff_t nc)
        : a(static_cast<std::size_t>(mc * kc)), b(static_cast<std::size_t>(kc * nc)), c(mc, nc, seed_b),
          tile(static_cast<std::size_t>(t.nr))
    {
        const Block a_source(mc, kc, seed_a), b_source(kc, nc, seed_b + 1);
        t.pack_a(a_source.operand(), mc, kc, a.data());
        t.pack_b(b_source.operand(), kc, nc, b.data());
    }
};

// The driver's loops over one block's tiles (gemm_driver.cpp), full tiles only.
void update_tiles(const GemmTile& t, std::ptrdiff_t mc, std::ptrdiff_t kc, std::ptrdiff_t nc, Packed& p)
{
    const double* b_panel = p.b.data();
    for (std::ptrdiff_t jr = 0; jr < nc; jr += t.nr, b_panel += kc * t.nr) {
        const double* a_panel = p.a.data();
        for (std::ptrdiff_t ir = 0; ir < mc; ir += t.mr, a_panel += kc * t.mr) {
            for (std::ptrdiff_t j = 0; j < t.nr; ++j)
                p.tile[static_cast<std::size_t>(j)] = p.c.columns[static_cast<std::size_t>(jr + j)] + ir;
            t.add(kc, a_panel, b_panel, p.tile.data());
        }
    }
}

// Every packing call of an n x n x n product with the variant's blocks, in the
// driver's order, into buffers of the blocks' sizes.
struct Packing {
    Block a, b;
    std::vector<double> a_pack, b_pack;
    Packing(std::ptrdiff_t n, const GemmBlocks& blocks)
        : a(n, n, seed_a), b(n, n, seed_b), a_pack(static_cast<std::size_t>(blocks.mc * blocks.kc)),
          b_pack(static_cast<std::size_t>(blocks.kc * blocks.nc))
    {}
};

void pack_all(const GemmVariant& v, std::ptrdiff_t n, Packing& p)
{
    const GemmBlocks& bl = v.blocks;
    for (std::ptrdiff_t jc = 0; jc < n; jc += bl.nc) {
        const std::ptrdiff_t cols = std::min(bl.nc, n - jc);
        for (std::ptrdiff_t pc = 0; pc < n; pc += bl.kc) {
            const std::ptrdiff_t steps = std::min(bl.kc, n - pc);
            v.tile.pack_b(Operand::strided(p.b.values.data() + pc + jc * n, 1, n), steps, cols,
                          p.b_pack.data());
            for (std::ptrdiff_t ic = 0; ic < n; ic += bl.mc)
                v.tile.pack_a(Operand::strided(p.a.values.data() + ic + pc * n, 1, n),
                              std::min(bl.mc, n - ic), steps, p.a_pack.data());
        }
    }
}

// An n x n product into a result the call reuses, through a variant.
struct Square {
    Block a, b, c;
    std::vector<const double*> operand;
    std::vector<int> placement;
    explicit Square(std::ptrdiff_t n)
        : a(n, n, seed_a), b(n, n, seed_b), c(n, n, seed_a + 2), operand(a.columns.begin(), a.columns.end()),
          placement(static_cast<std::size_t>(n))
    {}
};

void add_parts(const KernelTable& t)
{
    const std::string name = t.name;
    const GemmTile& tile = t.gemm.tile;
    const GemmBlocks& blocks = t.gemm.blocks;
    constexpr int l1_repeats = 64;
    add_case("gemm-tile", name, "l1", 2.0 * tile.mr * tile.nr * blocks.kc * l1_repeats, [tile, blocks] {
        return timed(std::make_shared<Packed>(tile, tile.mr, blocks.kc, tile.nr), [tile, blocks](Packed& p) {
            for (int r = 0; r < l1_repeats; ++r)
                update_tiles(tile, tile.mr, blocks.kc, tile.nr, p);
            benchmark::ClobberMemory();
        });
    });
    add_case("gemm-tile", name, "block", 2.0 * blocks.mc * blocks.kc * blocks.nc, [tile, blocks] {
        return timed(std::make_shared<Packed>(tile, blocks.mc, blocks.kc, blocks.nc),
                     [tile, blocks](Packed& p) {
                         update_tiles(tile, blocks.mc, blocks.kc, blocks.nc, p);
                         benchmark::ClobberMemory();
                     });
    });
    for (std::ptrdiff_t n : {1024, 2048}) {
        // Each element of A is packed once per block of B's columns, each of B once.
        const double packed = static_cast<double>(n) * n * ((n + blocks.nc - 1) / blocks.nc + 1);
        add_case("gemm-pack", name, std::to_string(n), packed, [v = t.gemm, n] {
            return timed(std::make_shared<Packing>(n, v.blocks), [v, n](Packing& p) {
                pack_all(v, n, p);
                benchmark::ClobberMemory();
            });
        });
        // A's block of the same size with half and twice the steps, and B's block
        // half and twice as wide.
        const std::ptrdiff_t mr = tile.mr, nr = tile.nr;
        const GemmBlocks candidates[] = {blocks,
                                         {2 * blocks.mc, blocks.kc / 2, blocks.nc},
                                         {std::max(mr, blocks.mc / 2 / mr * mr), 2 * blocks.kc, blocks.nc},
                                         {blocks.mc, blocks.kc, std::max(nr, blocks.nc / 2 / nr * nr)},
                                         {blocks.mc, blocks.kc, 2 * blocks.nc}};
        for (const GemmBlocks& b : candidates) {
            const std::string shape = std::to_string(b.mc) + "x" + std::to_string(b.kc) + "x" +
                                      std::to_string(b.nc) + "/" + std::to_string(n);
            add_case("gemm-blocks", name, shape, 2.0 * n * n * n, [v = GemmVariant{tile, b}, n] {
                return timed(std::make_shared<Square>(n), [v, n](Square& s) {
                    tarnvell::kernels::update(v, Update::assign, n, n, n, s.a.operand(), s.b.operand(),
                                              Target::table(s.c.columns.data()));
                    benchmark::ClobberMemory();
                });
            });
            add_case("inverse-blocks", name, shape, 2.0 * n * n * n, [v = GemmVariant{tile, b}, n, t] {
                auto s = std::make_shared<Square>(n);
                return timed(s, [v, n, t](Square& q) {
                    benchmark::DoNotOptimize(tarnvell::inversion::invert_blocked(
                        static_cast<int>(n), q.operand.data(), q.c.columns.data(), q.placement.data(), v,
                        t.elimination, t.settings.inversion_block_steps));
                    benchmark::ClobberMemory();
                });
            });
        }
    }
}

} // namespace

void add_gemm_parts()
{
    for (const KernelTable& t : tarnvell::kernels::available_kernels())
        add_parts(t);
}

} // namespace bench
