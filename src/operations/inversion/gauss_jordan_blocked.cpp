// Blocked Gauss-Jordan inversion, bit for bit the literal elimination's result.
//
// Only each element's own sequence of operations is fixed, which leaves room for:
// - Dead columns: after step k, column k of W is read by nothing but itself, so it
//   is dropped. At the same step exactly one column of R gets its first entry
//   other than 0.0 and 1.0 (the one whose 1.0 the swap brought into row k), so the
//   working table X keeps n columns: X(:, k) is W's column k up to step k and that
//   column of R from then on. X lives in the result's own columns, so the
//   inversion needs no second n x n table: column k of the result holds W's column
//   k, then the column of R born at step k, which the caller moves into its place
//   at the end; the block's multipliers are copied out as its steps kill them.
// - Untouched columns of R: before its 1.0 reaches the pivot row, every column of R
//   holds that 1.0 and the same (signed) zeros in every other row. One shared vector
//   u takes the steps in their place, and a column is built from it when its 1.0
//   becomes the pivot row. This needs 0 * f to stay a zero, so a non-finite pivot or
//   multiplier ends this way (not_finite) and the literal way takes over.
// - Delayed updates: within a block of steps, the columns outside the block ("late")
//   are brought up to date afterwards. Each late element still receives the block's
//   steps one after the other; the row swaps move whole rows, the saved multipliers
//   F moving with their rows; the block's rows are taken in step order (each pivot
//   row G(t) is finished at its own step: its earlier updates, then the division),
//   and every other row receives x = x - F(i, t) * G(t) for t ascending, which is a
//   product with an ordered summed index, done by the packed product kernel.
// - Within a block the same idea recurses on halves down to small leaves, where
//   every step updates the leaf's columns and u at once, up to four steps in one
//   pass over them.
#include "operations/inversion/gauss_jordan.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "kernels/column_elimination.hpp"
#include "kernels/gemm_workspace.hpp"

namespace tarnvell {
namespace inversion {

namespace {

using Index = std::ptrdiff_t;

// Steps per block for an n x n matrix: at most the matrix's.
Index block_length(Index n, Index block_steps) { return std::min(block_steps, std::max<Index>(n, 1)); }

// The product variant of the delayed updates. The product's column blocks keep C's
// columns in L3 from one block of steps to the next; a block's steps that fit one
// block of the product's steps need no such reuse, so all the late columns make
// one block of B, and every update packs its multipliers (A) once instead of once
// per block of columns.
kernels::GemmVariant delayed_variant(const kernels::GemmVariant& gemm, Index n, Index block)
{
    kernels::GemmVariant variant = gemm;
    const Index nr = gemm.tile.nr;
    if (block <= gemm.blocks.kc)
        variant.blocks.nc = std::max(gemm.blocks.nc, (n + nr - 1) / nr * nr);
    return variant;
}

// Steps whose columns are updated at every step, without delay.
constexpr Index leaf_steps = 16;
// Pivot rows finished or updated row by row; longer runs split into products. A
// block of 192 steps halves down to runs of 12, which products of 6 steps would
// not take faster (on AMD Zen 3, 1% faster at n = 1024 than runs of 6).
constexpr Index strip_leaf_rows = 12;
// Late columns moved to and from the strip together: a cache line of a strip row.
constexpr Index strip_group = 8;

class BlockedInversion {
public:
    BlockedInversion(Index size, const double* const* operand, double* const* result, int* placement,
                     kernels::GemmWorkspace& workspace, const kernels::EliminationKernels& elimination,
                     Index block_steps)
        : n(size), block(block_length(size, block_steps)), x(result), placement(placement),
          elimination(elimination), products(workspace), multipliers(products.own()),
          pivot_rows(multipliers + block * n), shared(pivot_rows + block * n),
          late(static_cast<std::size_t>(n)), owner(static_cast<std::size_t>(n)),
          origin(static_cast<std::size_t>(n)), pivots(static_cast<std::size_t>(block)),
          swaps(static_cast<std::size_t>(block))
    {
        moved.reserve(static_cast<std::size_t>(block));
        block_sources.reserve(static_cast<std::size_t>(block));
        step.reserve(static_cast<std::size_t>(leaf_steps + 1));
        joined.reserve(static_cast<std::size_t>(leaf_steps + 1));
        for (Index j = 0; j < n; ++j) {
            std::copy(operand[j], operand[j] + n, x[j]);
            owner[static_cast<std::size_t>(j)] = j;
            origin[static_cast<std::size_t>(j)] = j;
        }
        std::fill(shared, shared + n, 0.0);
    }

    Outcome run()
    {
        for (first = 0; first < n; first += block) {
            const Index end = std::min(n, first + block);
            multipliers_swapped = first;
            const Outcome outcome = steps(first, end);
            if (outcome != Outcome::inverted)
                return outcome;
            // The columns outside the block, which are not contiguous in X.
            const auto tail = std::copy(x, x + first, late.begin());
            std::copy(x + end, x + n, tail);
            delayed_update(first, end, late.data(), n - (end - first));
        }
        return Outcome::inverted;
    }

private:
    double* column(Index j) const { return x[j]; }
    // The multipliers of step k of the block: W's column k as the step found it.
    double* f(Index k) const { return multipliers + (k - first) * n; }

    // Steps k0 to k1 - 1 on X's columns k0 to k1 - 1 and u; the other columns wait.
    Outcome steps(Index k0, Index k1)
    {
        if (k1 - k0 <= leaf_steps) {
            for (Index k = k0; k < k1; k += kernels::max_joined_steps) {
                const Index count = std::min(kernels::max_joined_steps, k1 - k);
                const Outcome outcome =
                    count == 1 ? leaf_step(k, k0, k1) : joined_leaf_steps(k, count, k0, k1);
                if (outcome != Outcome::inverted)
                    return outcome;
            }
            return Outcome::inverted;
        }
        const Index middle = k0 + (k1 - k0) / 2;
        Outcome outcome = steps(k0, middle);
        if (outcome != Outcome::inverted)
            return outcome;
        delayed_update(k0, middle, x + middle, k1 - middle);
        outcome = steps(middle, k1);
        if (outcome != Outcome::inverted)
            return outcome;
        delayed_update(middle, k1, x + k0, middle - k0);
        return Outcome::inverted;
    }

    // Step k's pivot, found in X's column k, its row swapped into row k across X's
    // columns e0 to e1 - 1 and u; its multipliers saved and its column of R placed.
    Outcome take_pivot(Index k, Index e0, Index e1)
    {
        const Index p = kernels::pivot_row(column(k), k, n);
        if (p != k) {
            for (Index j = e0; j < e1; ++j)
                std::swap(column(j)[k], column(j)[p]);
            std::swap(shared[k], shared[p]);
            std::swap(owner[static_cast<std::size_t>(k)], owner[static_cast<std::size_t>(p)]);
        }
        swaps[static_cast<std::size_t>(k - first)] = p;
        const double d = column(k)[k];
        if (d == 0.0)
            return Outcome::zero_pivot;
        double* fk = f(k);
        if (!copy_if_finite(column(k), fk))
            return Outcome::not_finite;
        pivots[static_cast<std::size_t>(k - first)] = d;
        // The column of R whose 1.0 is now in the pivot row takes the place of W's
        // column k.
        placement[owner[static_cast<std::size_t>(k)]] = static_cast<int>(k);
        return Outcome::inverted;
    }

    // Step k on X's columns e0 to e1 - 1 and u. The column of R born at the step is
    // u with the 1.0 of the pivot row, so it takes the step from u's values before u
    // takes it: the same bits as a copy of u stepped on its own.
    Outcome leaf_step(Index k, Index e0, Index e1)
    {
        const Outcome outcome = take_pivot(k, e0, e1);
        if (outcome != Outcome::inverted)
            return outcome;
        const double d = pivots[static_cast<std::size_t>(k - first)];
        step.clear();
        for (Index j = e0; j < e1; ++j) {
            double* c = column(j);
            step.push_back({c, j == k ? shared : c, (j == k ? 1.0 : c[k]) / d});
        }
        step.push_back({shared, shared, shared[k] / d});
        for (const kernels::StepColumn& c : step)
            c.to[k] = c.xk;
        elimination.eliminate_columns(step.data(), static_cast<Index>(step.size()), f(k), k, n);
        return Outcome::inverted;
    }

    // Steps k to k + m - 1 (m at most max_joined_steps) on X's columns e0 to e1 - 1
    // and u, in one pass over them: every value is read and written once for all
    // the steps. Each of columns k + 1 to k + m - 1 first takes the steps before its
    // own, which its pivot needs. A step's swap then moves two rows of the columns
    // before they take the earlier steps, which comes to the same as long as the
    // earlier steps' multipliers move with them: they do for the pass and move back
    // after it, as their swaps wait for swap_multiplier_rows. Every column's rows k
    // to k + m - 1 are worked out on their own; the columns of R born at the steps
    // start from u, each with the 1.0 of its pivot row.
    Outcome joined_leaf_steps(Index k, Index m, Index e0, Index e1)
    {
        const double* multipliers_of[kernels::max_joined_steps];
        for (Index s = 0; s < m; ++s) {
            if (s > 0) {
                double* c = column(k + s);
                const kernels::StepsColumn earlier = joined_column(c, c, -1, k, s, multipliers_of);
                set_joined_rows(earlier, k, s, multipliers_of);
                elimination.eliminate_column_steps(&earlier, 1, multipliers_of, s, k, n);
            }
            const Outcome outcome = take_pivot(k + s, e0, e1);
            if (outcome != Outcome::inverted)
                return outcome;
            swap_earlier_multipliers(k, s);
            multipliers_of[s] = f(k + s);
        }
        joined.clear();
        for (Index j = e0; j < e1; ++j) {
            const bool born = j >= k && j < k + m;
            double* c = column(j);
            joined.push_back(joined_column(c, born ? shared : c, born ? j - k : -1, k, m, multipliers_of));
        }
        joined.push_back(joined_column(shared, shared, -1, k, m, multipliers_of));
        for (const kernels::StepsColumn& c : joined)
            set_joined_rows(c, k, m, multipliers_of);
        elimination.eliminate_column_steps(joined.data(), static_cast<Index>(joined.size()), multipliers_of,
                                           m, k, n);
        for (Index s = m - 1; s > 0; --s)
            swap_earlier_multipliers(k, s);
        return Outcome::inverted;
    }

    // Step k + s's swap on the multipliers of steps k to k + s - 1.
    void swap_earlier_multipliers(Index k, Index s) const
    {
        const Index row = k + s, p = swaps[static_cast<std::size_t>(row - first)];
        for (Index t = k; t < row; ++t)
            std::swap(f(t)[row], f(t)[p]);
    }

    // A column's values at steps k to k + m - 1: its row k + t after the earlier of
    // them, over step k + t's pivot. It starts from from's rows, except that row
    // k + one (one >= 0) holds the 1.0 of a column of R born at that step.
    kernels::StepsColumn joined_column(double* to, const double* from, Index one, Index k, Index m,
                                       const double* const* multipliers_of) const
    {
        kernels::StepsColumn c{to, from, {}};
        for (Index t = 0; t < m; ++t) {
            double r = t == one ? 1.0 : from[k + t];
            for (Index u = 0; u < t; ++u)
                r = r - c.x[u] * multipliers_of[u][k + t];
            c.x[t] = r / pivots[static_cast<std::size_t>(k + t - first)];
        }
        return c;
    }

    // Rows k to k + m - 1 of a column after the steps: row k + t holds its value at
    // step k + t, then takes the later steps.
    static void set_joined_rows(const kernels::StepsColumn& c, Index k, Index m,
                                const double* const* multipliers_of)
    {
        for (Index t = 0; t < m; ++t) {
            double r = c.x[t];
            for (Index u = t + 1; u < m; ++u)
                r = r - c.x[u] * multipliers_of[u][k + t];
            c.to[k + t] = r;
        }
    }

    // Copies the n values of v to to and says whether all are finite, in one pass:
    // x - x is a zero for a finite x and NaN for an infinite or NaN one, so the
    // bits of every difference but the sign's, or-ed together, are 0 exactly when
    // all are finite. An or of integers, unlike a sum, takes whole vectors at a time.
    bool copy_if_finite(const double* v, double* to) const
    {
        std::uint64_t bits = 0;
        for (Index i = 0; i < n; ++i) {
            to[i] = v[i];
            const double difference = v[i] - v[i];
            std::uint64_t b;
            std::memcpy(&b, &difference, sizeof b);
            bits |= b;
        }
        return (bits & ~(std::uint64_t{1} << 63)) == 0;
    }

    // Brings the late columns up to date with steps k0 to k1 - 1. Their rows k0 to
    // k1 - 1, swapped, go into a strip, a row after the other, so the pivot rows are
    // finished and updated with long loops across the columns.
    void delayed_update(Index k0, Index k1, double* const* late, Index count)
    {
        if (count == 0)
            return;
        double* strip = pivot_rows;
        swap_multiplier_rows(k1);
        compose_swaps(k0, k1);
        gather_swapped_rows(late, count, strip);
        finish_pivot_rows(strip, count, k0, k0, k1);
        // The rows above the block and those below it, B (the strip) packed once.
        const kernels::RowPart parts[2] = {
            {k0, kernels::Operand::strided(f(k0), 1, n), kernels::Target::table(late)},
            {n - k1, kernels::Operand::strided(f(k0) + k1, 1, n), kernels::Target::table(late, k1)}};
        kernels::update_row_parts(products, kernels::Update::subtract, parts, count, k1 - k0,
                                  kernels::Operand::strided(strip, count, 1));
        update_pivot_rows(strip, count, k0, k0, k1);
        return_pivot_rows(strip, k0, k1, late, count);
    }

    // The multipliers of the block's steps so far receive the row swaps of the later
    // steps before k1 that they have not received yet: each step's swap moves the
    // rows of F with the rest. They wait for this, as no step reads an earlier
    // step's multipliers, and are then taken one column at a time: step by step,
    // every swap would touch one row of each column, a page apart.
    void swap_multiplier_rows(Index k1)
    {
        for (Index t = first; t < k1; ++t) {
            double* column = f(t);
            for (Index s = std::max(t + 1, multipliers_swapped); s < k1; ++s)
                std::swap(column[s], column[swaps[static_cast<std::size_t>(s - first)]]);
        }
        multipliers_swapped = k1;
    }

    // The row swaps of steps k0 to k1 - 1 as one rearrangement: every (source, r) in
    // block_sources says that block row k0 + r ends up holding what row source held
    // before them, and every (row, source) in moved is a row below k1 that ends up
    // holding what block row source held (only block rows move down, since step k
    // swaps row k with a row at or below it). Both lists are in ascending row order,
    // so that the gather walks down each column. Leaves origin the identity again.
    void compose_swaps(Index k0, Index k1)
    {
        for (Index k = k0; k < k1; ++k)
            std::swap(origin[static_cast<std::size_t>(k)],
                      origin[static_cast<std::size_t>(swaps[static_cast<std::size_t>(k - first)])]);
        moved.clear();
        for (Index k = k0; k < k1; ++k) {
            const Index p = swaps[static_cast<std::size_t>(k - first)];
            Index& source = origin[static_cast<std::size_t>(p)];
            if (p >= k1 && source != p) {
                moved.emplace_back(p, source);
                source = p;
            }
        }
        block_sources.clear();
        for (Index k = k0; k < k1; ++k) {
            block_sources.emplace_back(origin[static_cast<std::size_t>(k)], k - k0);
            origin[static_cast<std::size_t>(k)] = k;
        }
        std::sort(block_sources.begin(), block_sources.end());
        std::sort(moved.begin(), moved.end());
    }

    // Applies the composed swaps to the late columns: rows k0 to k1 - 1 go to the
    // strip's rows (block row k0 + r at strip + r * count), and the rows below that
    // receive a block row get it; the block rows themselves are written back from
    // the strip later. Each column's rows are all read before any is written, so
    // every value comes from where it was before the swaps, and a swapped row is
    // fetched once instead of once per swap. Columns go eight at a time, so every
    // strip row is written a cache line at a time: one column after another would
    // visit each row's line once per column, k1 - k0 lines a strip row apart, which
    // crowd a few sets of the L1 cache. The rows a block takes are mostly pivots
    // from anywhere below it, and reading them in ascending order lets the cache's
    // own prefetching follow each column instead of waiting on every line.
    void gather_swapped_rows(double* const* late, Index count, double* strip) const
    {
        for (Index q0 = 0; q0 < count; q0 += strip_group) {
            double* const* columns = late + q0;
            const Index width = std::min(strip_group, count - q0);
            for (const std::pair<Index, Index>& source : block_sources) {
                double* row = strip + source.second * count + q0;
                for (Index q = 0; q < width; ++q)
                    row[q] = columns[q][source.first];
            }
            for (const std::pair<Index, Index>& move : moved)
                for (Index q = 0; q < width; ++q)
                    columns[q][move.first] = columns[q][move.second];
        }
    }

    // The strip's rows back into rows k0 to k1 - 1 of the late columns, eight
    // columns at a time like the gather.
    static void return_pivot_rows(const double* strip, Index k0, Index k1, double* const* late, Index count)
    {
        for (Index q0 = 0; q0 < count; q0 += strip_group) {
            double* const* columns = late + q0;
            const Index width = std::min(strip_group, count - q0);
            for (Index k = k0; k < k1; ++k) {
                const double* row = strip + (k - k0) * count + q0;
                for (Index q = 0; q < width; ++q)
                    columns[q][k] = row[q];
            }
        }
    }

    // Rows i0 to i1 - 1 of the strip (whose first row is step k0's) at their own
    // steps: the updates of steps i0 and later, then the division by the pivot; the
    // earlier steps' updates are done. The rows become the pivot rows G(i). Halves
    // recurse, the second half receiving the first's rows as one product.
    void finish_pivot_rows(double* strip, Index count, Index k0, Index i0, Index i1)
    {
        if (i1 - i0 > strip_leaf_rows) {
            const Index middle = i0 + (i1 - i0) / 2;
            finish_pivot_rows(strip, count, k0, i0, middle);
            subtract_strip_rows(strip, count, k0, middle, i1, i0, middle);
            finish_pivot_rows(strip, count, k0, middle, i1);
            return;
        }
        for (Index i = i0; i < i1; ++i) {
            double* row = strip + (i - k0) * count;
            elimination.subtract_rows(row, strip + (i0 - k0) * count, f(i0) + i, n, i - i0, count);
            const double d = pivots[static_cast<std::size_t>(i - first)];
            for (Index q = 0; q < count; ++q)
                row[q] = row[q] / d;
        }
    }

    // Rows i0 to i1 - 1 of the strip after their own steps: the updates of the later
    // steps up to i1 - 1, whose rows still hold G. Rows are taken in increasing
    // order; halves recurse, the first half receiving the second's rows as one
    // product between its own steps and those of the second half.
    void update_pivot_rows(double* strip, Index count, Index k0, Index i0, Index i1)
    {
        if (i1 - i0 > strip_leaf_rows) {
            const Index middle = i0 + (i1 - i0) / 2;
            update_pivot_rows(strip, count, k0, i0, middle);
            subtract_strip_rows(strip, count, k0, i0, middle, middle, i1);
            update_pivot_rows(strip, count, k0, middle, i1);
            return;
        }
        for (Index i = i0; i + 1 < i1; ++i)
            elimination.subtract_rows(strip + (i - k0) * count, strip + (i + 1 - k0) * count, f(i + 1) + i, n,
                                      i1 - i - 1, count);
    }

    // Strip rows i0 to i1 - 1 receive x = x - F(i, t) * G(t) for t from t0 to t1 - 1.
    // Seen transposed, the strip is a column-major count x (k1 - k0) matrix, so this
    // is a product update with contiguous columns: C(q, i) = C(q, i) - G(t, q) * F(i, t),
    // the same bits since a product does not depend on the order of its factors.
    void subtract_strip_rows(double* strip, Index count, Index k0, Index i0, Index i1, Index t0, Index t1)
    {
        kernels::update(products, kernels::Update::subtract, count, i1 - i0, t1 - t0,
                        kernels::Operand::strided(strip + (t0 - k0) * count, 1, count),
                        kernels::Operand::strided(f(t0) + i0, n, 1),
                        kernels::Target::strided(strip + (i0 - k0) * count, 1, count));
    }

    const Index n, block;
    double* const* const x; // X's columns: the result's
    int* const placement;   // see invert_blocked
    const kernels::EliminationKernels& elimination;
    kernels::GemmWorkspace& products; // the delayed updates' packing buffers, and in the same
                                      // allocation the three below
    double* const multipliers;        // F: the block's multipliers, n per step
    double* const pivot_rows;         // the strip: the block's pivot rows of the late columns
    double* const shared;             // u: the untouched columns of R
    std::vector<double*> late;        // the columns outside a block, see run
    std::vector<Index> owner;         // row r: the untouched column of R whose 1.0 is in it
    std::vector<Index> origin;        // scratch for compose_swaps, the identity between calls
    std::vector<double> pivots;       // pivot of each step of the block
    std::vector<Index> swaps;         // row swapped with row k at each step of the block
    std::vector<std::pair<Index, Index>> block_sources; // see compose_swaps
    std::vector<std::pair<Index, Index>> moved;         // see compose_swaps
    std::vector<kernels::StepColumn> step;              // the columns a leaf step updates
    std::vector<kernels::StepsColumn> joined;           // the columns joined leaf steps update
    Index first = 0;                                    // the block's first step
    Index multipliers_swapped = 0; // steps whose swaps F has received, see swap_multiplier_rows
};

} // namespace

std::unique_ptr<kernels::GemmWorkspace> blocked_workspace(int n, const kernels::GemmVariant& gemm,
                                                          std::ptrdiff_t block_steps,
                                                          std::ptrdiff_t extra_doubles)
{
    const Index block = block_length(n, block_steps);
    return std::unique_ptr<kernels::GemmWorkspace>(new kernels::GemmWorkspace(
        delayed_variant(gemm, n, block), n, n, block, blocked_own_doubles(n, block_steps) + extra_doubles));
}

std::ptrdiff_t blocked_own_doubles(int n, std::ptrdiff_t block_steps)
{
    return 2 * block_length(n, block_steps) * n + n;
}

Outcome invert_blocked(int n, const double* const* operand, double* const* result, int* placement,
                       kernels::GemmWorkspace& workspace, const kernels::EliminationKernels& elimination,
                       std::ptrdiff_t block_steps)
{
    return BlockedInversion(n, operand, result, placement, workspace, elimination, block_steps).run();
}

Outcome invert_blocked(int n, const double* const* operand, double* const* result, int* placement,
                       const kernels::GemmVariant& gemm, const kernels::EliminationKernels& elimination,
                       std::ptrdiff_t block_steps)
{
    const auto workspace = blocked_workspace(n, gemm, block_steps, 0);
    return invert_blocked(n, operand, result, placement, *workspace, elimination, block_steps);
}

} // namespace inversion
} // namespace tarnvell
