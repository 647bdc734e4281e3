// Every configuration's table this CPU runs, its kernels called directly, so that
// the variants of one kernel are compared in one process on the same operands
// ("<kernel>/<configuration>/<shape>"). The inversion runs with the product of
// the table chosen for this CPU and each variant's elimination steps, which
// isolates what those steps are worth.
#include <benchmark/benchmark.h>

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

using tarnvell::kernels::KernelTable;
using Columns = std::vector<std::vector<double>>;

// Each column is a separate allocation with its own seed, seed + j, so a column's values do not
// depend on how many columns are asked for.
Columns columns(int rows, int cols, std::uint64_t seed)
{
    Columns out;
    for (int j = 0; j < cols; ++j)
        out.push_back(values(static_cast<std::size_t>(rows), seed + static_cast<std::uint64_t>(j)));
    return out;
}

// The caller names T, double or const double, as it cannot be deduced. The pointers stay valid
// while the inner vectors are neither resized nor destroyed.
template <class T> std::vector<T*> pointers(std::vector<std::vector<double>>& columns)
{
    std::vector<T*> out;
    for (std::vector<double>& c : columns)
        out.push_back(c.data());
    return out;
}

// The table points into a's columns, so both are filled in place behind a shared_ptr; a copied
// object's table would still point at the original's columns.
struct MatrixVector {
    Columns a;
    std::vector<const double*> table;
    std::vector<double> v, y;
};

// Operands of the element-wise kernels; only the sum writes to out, and the scaling works in a
// itself.
struct Pair {
    std::vector<double> a, b, out;
};

// The leaf step of the inversion: its columns and the shared one, the first
// column starting from the shared one, at the middle pivot row.
struct Step {
    Columns x;
    std::vector<double> f;
    // Entries hold pointers into x, which must not change its size once they are made.
    std::vector<tarnvell::kernels::StepColumn> step;
};

// The pivot-row strip: steps rows of count values and their factors.
struct Strip {
    // rows holds the steps one after another, count values each, so its size is count times the
    // number of steps.
    std::vector<double> x, rows, factors;
};

// An n x n operand, n result columns and the inversion's placement of them.
struct Square {
    // operand and columns are the pointer tables the kernels take, into a and result respectively.
    Columns a, result;
    std::vector<const double*> operand;
    std::vector<double*> columns;
    std::vector<int> placement;
};

// The tables are made only after both sets of columns are complete. The result starts with values
// rather than zeros, so its pages are already touched before the first timed call.
std::shared_ptr<Square> square(int n)
{
    auto p = std::make_shared<Square>();
    p->a = columns(n, n, seed_a);
    p->result = columns(n, n, seed_b);
    p->operand = pointers<const double>(p->a);
    p->columns = pointers<double>(p->result);
    p->placement.resize(static_cast<std::size_t>(n));
    return p;
}

// Used for the operands, the labels and the operation counts alike, so changing one also renames
// its cases.
constexpr int leaf_columns = 13, strip_steps = 7;

// Every lambda below copies what it needs of t, n and the other parameters, because the cases run
// long after this function and the loop calling it have finished.
void add_variant(const KernelTable& t)
{
    // Takes the implementation's place in the case name, so the harness puts the configurations of
    // one kernel and shape next to each other.
    const std::string name = t.name;
    for (int n : {20, 64, 100, 256, 1024})
        add_case("gemv-kernel", name, std::to_string(n), 2.0 * n * n, [t, n] {
            // Runs inside the Prepare function, so nothing is allocated until the case itself is
            // about to be measured.
            auto p = std::make_shared<MatrixVector>();
            p->a = columns(n, n, seed_a);
            p->table = pointers<const double>(p->a);
            p->v = values(static_cast<std::size_t>(n), seed_b);
            p->y.assign(static_cast<std::size_t>(n), 0.0);
            return timed(p, [t, n](MatrixVector& m) {
                t.gemv(n, n, m.table.data(), m.v.data(), m.y.data());
                benchmark::ClobberMemory();
            });
        });
    for (int n : {13, 100, 1000, 10000}) {
        // Shared by the three cases below, each of which calls it for operands of its own with the
        // same values.
        const auto pair = [n] {
            const std::size_t size = static_cast<std::size_t>(n);
            return std::make_shared<Pair>(
                Pair{values(size, seed_a), values(size, seed_b), std::vector<double>(size)});
        };
        // One operation per element, so the rate of these three kernels reads as elements per
        // second.
        add_case("sum-kernel", name, std::to_string(n), n, [t, n, pair] {
            return timed(pair(), [t, n](Pair& p) {
                t.elementwise.sum(n, p.a.data(), p.b.data(), p.out.data());
                benchmark::ClobberMemory();
            });
        });
        add_case("scale-kernel", name, std::to_string(n), n, [t, n, pair] {
            return timed(pair(), [t, n](Pair& p) {
                // The array is scaled in place over and over; a factor of -1 only flips signs, so
                // the magnitudes neither overflow nor shrink towards zero however many calls are
                // made.
                t.elementwise.scale(n, -1.0, p.a.data());
                benchmark::ClobberMemory();
            });
        });
        add_case("equal-kernel", name, std::to_string(n), n, [t, n, pair] {
            return timed(pair(), [t, n](Pair& p) {
                // Comparing an array with itself finds no difference, so no early exit can shorten
                // the call. The kernel writes nothing, so its result is what has to be kept alive.
                benchmark::DoNotOptimize(t.elementwise.equal(n, p.a.data(), p.a.data()));
            });
        });
    }
    // The count leaves out one row, the pivot: for n = 64 it is 2 * 13 * 63 = 1638.
    for (int n : {64, 256, 1024})
        add_case("eliminate-columns", name, std::to_string(leaf_columns) + "x" + std::to_string(n),
                 2.0 * leaf_columns * (n - 1), [t, n] {
                     auto s = std::make_shared<Step>();
                     s->x = columns(n, leaf_columns, seed_a);
                     s->f = values(static_cast<std::size_t>(n), seed_b);
                     // Column 0 is paired with the data of the last column, index 12, and every
                     // other column with its own. The third values run from 0.25 in steps of 1/128
                     // up to 0.34375, all distinct and exact in binary.
                     for (int c = 0; c < leaf_columns; ++c)
                         s->step.push_back(
                             {s->x[static_cast<std::size_t>(c)].data(),
                              s->x[static_cast<std::size_t>(c == 0 ? leaf_columns - 1 : c)].data(),
                              0.25 + 0x1p-7 * c});
                     return timed(s, [t, n](Step& e) {
                         // The pivot row is n / 2, so there are rows to work on both above and
                         // below it.
                         t.elimination.eliminate_columns(e.step.data(), leaf_columns, e.f.data(), n / 2, n);
                         benchmark::ClobberMemory();
                     });
                 });
    // For a count of 40, rows holds 40 * 7 = 280 values and a call counts 2 * 40 * 7 = 560
    // operations.
    for (int count : {40, 160, 928})
        add_case("subtract-rows", name, std::to_string(count) + "x" + std::to_string(strip_steps),
                 2.0 * count * strip_steps, [t, count] {
                     const std::size_t size = static_cast<std::size_t>(count);
                     return timed(std::make_shared<Strip>(Strip{values(size, seed_a),
                                                                values(size * strip_steps, seed_b),
                                                                values(strip_steps, seed_a + 1)}),
                                  [t, count](Strip& s) {
                                      t.elimination.subtract_rows(s.x.data(), s.rows.data(), s.factors.data(),
                                                                  1, strip_steps, count);
                                      benchmark::ClobberMemory();
                                  });
                 });
    // The whole product and inversion with this table alone: how another CPU's
    // table (AVX2 on an AVX-512 machine) fares here.
    for (int n : {1024, 2048}) {
        add_case("gemm-kernel", name, std::to_string(n), 2.0 * n * n * n, [t, n] {
            // The same table is passed as both operands, so the product is a times a, and the
            // result columns are reused from call to call.
            return timed(square(n), [t, n](Square& i) {
                tarnvell::kernels::update(t.gemm, tarnvell::kernels::Update::assign, n, n, n,
                                          tarnvell::kernels::Operand::table(i.operand.data()),
                                          tarnvell::kernels::Operand::table(i.operand.data()),
                                          tarnvell::kernels::Target::table(i.columns.data()));
                benchmark::ClobberMemory();
            });
        });
        add_case("inverse-kernel", name, std::to_string(n), inverse_flops(n), [t, n] {
            // The operand is passed through const pointers and the result goes to other columns,
            // so every call inverts the same matrix.
            return timed(square(n), [t, n](Square& i) {
                benchmark::DoNotOptimize(tarnvell::inversion::invert_blocked(
                    n, i.operand.data(), i.columns.data(), i.placement.data(), t.gemm, t.elimination,
                    t.settings.inversion_block_steps));
                benchmark::ClobberMemory();
            });
        });
    }
    // The blocked inversion with other steps per block than the table's, to tune
    // them in one process ("<steps>-steps/<n>").
    for (int n : {1024, 2048})
        for (int steps : {64, 96, 128, 192, 256, 384})
            add_case("inverse-block-steps", name, std::to_string(steps) + "-steps/" + std::to_string(n),
                     inverse_flops(n), [t, n, steps] {
                         // Differs from inverse-kernel in the last argument alone. The steps stand
                         // in the shape, as in "64-steps/1024", so each step count is a case of
                         // its own.
                         return timed(square(n), [t, n, steps](Square& i) {
                             benchmark::DoNotOptimize(tarnvell::inversion::invert_blocked(
                                 n, i.operand.data(), i.columns.data(), i.placement.data(), t.gemm,
                                 t.elimination, steps));
                             benchmark::ClobberMemory();
                         });
                     });
    for (int n : {256, 1024})
        add_case("inverse-elimination", name, std::to_string(n), inverse_flops(n), [t, n] {
            return timed(square(n), [t, n](Square& i) {
                // The product and the steps per block come from the chosen table and only the
                // elimination from t. Taking the steps from t as well would mix a second
                // difference into the comparison. When t is the chosen table, the call matches
                // inverse-kernel's.
                const KernelTable& chosen = tarnvell::kernels::active_kernels();
                benchmark::DoNotOptimize(tarnvell::inversion::invert_blocked(
                    n, i.operand.data(), i.columns.data(), i.placement.data(), chosen.gemm, t.elimination,
                    chosen.settings.inversion_block_steps));
                benchmark::ClobberMemory();
            });
        });
}

} // namespace

namespace {

// Text for the run's context only; the block sizes appear in the order mc, kc, nc.
std::string settings_of(const KernelTable& t)
{
    const tarnvell::kernels::GemmBlocks& b = t.gemm.blocks;
    const tarnvell::kernels::Settings& s = t.settings;
    return "blocks " + std::to_string(b.mc) + " x " + std::to_string(b.kc) + " x " + std::to_string(b.nc) +
           ", small products up to " + std::to_string(s.small_product_limit) + ", rows way up to " +
           std::to_string(s.rows_inversion_limit) + ", " + std::to_string(s.inversion_block_steps) +
           " steps per inversion block";
}

} // namespace

// Must be called before the benchmarks run, as main does, to appear in the reported context.
void add_configuration_context()
{
    const KernelTable& chosen = tarnvell::kernels::active_kernels();
    benchmark::AddCustomContext("tarnvell_configuration", chosen.name);
    benchmark::AddCustomContext("tarnvell_settings", settings_of(chosen));
    // The configuration's name is part of the key because the context holds one value per key.
    for (const KernelTable& t : tarnvell::kernels::available_kernels())
        benchmark::AddCustomContext(std::string("tarnvell_settings/") + t.name, settings_of(t));
}

// Adds the full set of cases once per table, so the number of cases grows with the configurations
// this CPU can run.
void add_kernel_variants()
{
    for (const KernelTable& t : tarnvell::kernels::available_kernels())
        add_variant(t);
}

} // namespace bench
