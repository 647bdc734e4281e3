#include "operations/lu/factorization.hpp"

#include <algorithm>
#include <utility>

#include "kernels/column_elimination.hpp"

namespace tarnvell {
namespace operations {
namespace lu {

namespace {

// Rows of a unit lower triangle solved row by row in a strip; more split in halves.
constexpr Index leaf_rows = 16;
// Columns moved to and from the strip together: a cache line of a strip row.
constexpr Index strip_group = 8;

// Rows k of the columns c0 to c1 - 1 exchanged with rows pivots[k] for k ascending
// from k0 to k1 - 1.
void exchange_rows(const Block& w, const int* pivots, Index k0, Index k1, Index c0, Index c1)
{
    for (Index j = c0; j < c1; ++j) {
        double* c = w.column(j);
        for (Index k = k0; k < k1; ++k)
            std::swap(c[k], c[pivots[k]]);
    }
}

} // namespace

Factorization::Factorization(Index n, const kernels::GemmVariant& gemm,
                             const kernels::EliminationKernels& elimination, Index own_doubles)
    : n(n), elimination(elimination)
{
    if (n > leaf_columns || own_doubles > 0)
        workspace.reset(new kernels::GemmWorkspace(gemm, n, n, n, strip_doubles(n) + own_doubles));
}

Index Factorization::strip_doubles(Index n) { return n > leaf_columns ? (leaf_rows * n + 7) / 8 * 8 : 0; }

void Factorization::run(const Block& w, int* pivots) { factor(w, pivots, 0, w.n); }

void Factorization::factor(const Block& w, int* pivots, Index k0, Index k1)
{
    if (k1 - k0 <= leaf_columns) {
        factor_leaf(w, pivots, k0, k1);
        return;
    }
    const Index middle = k0 + (k1 - k0) / 2;
    factor(w, pivots, k0, middle);
    exchange_rows(w, pivots, k0, middle, middle, k1);
    solve_unit_lower(w, k0, middle - k0, middle, k1);
    kernels::update(*workspace, kernels::Update::subtract, w.n - middle, k1 - middle, middle - k0,
                    kernels::Operand::strided(&w(middle, k0), 1, w.ld),
                    kernels::Operand::strided(&w(k0, middle), 1, w.ld),
                    kernels::Target::strided(&w(middle, middle), 1, w.ld));
    factor(w, pivots, middle, k1);
    exchange_rows(w, pivots, middle, k1, k0, middle);
}

// Each step's update runs down the later columns of the leaf, one after another:
// contiguous loops the compiler vectorises, which run these short columns faster
// than the elimination kernels' groups.
void Factorization::factor_leaf(const Block& w, int* pivots, Index k0, Index k1)
{
    const Index n = w.n;
    for (Index k = k0; k < k1; ++k) {
        double* ck = w.column(k);
        const Index p = kernels::pivot_row(ck, k, n);
        pivots[k] = static_cast<int>(p);
        if (p != k)
            for (Index j = k0; j < k1; ++j)
                std::swap(w(k, j), w(p, j));
        const double d = ck[k];
        if (d != 0.0)
            for (Index i = k + 1; i < n; ++i)
                ck[i] = ck[i] / d;
        for (Index j = k + 1; j < k1; ++j) {
            double* cj = w.column(j);
            const double ukj = cj[k];
            for (Index i = k + 1; i < n; ++i)
                cj[i] = cj[i] - ck[i] * ukj;
        }
    }
}

// Rows k0 to k0 + rows - 1 of the columns c0 to c1 - 1 receive, for t ascending
// from k0, x(i) = x(i) - L(i, t) * x(t) with L the unit lower triangle of w at
// (k0, k0): the top half solved, its terms subtracted from the bottom half by one
// product, then the bottom half solved.
void Factorization::solve_unit_lower(const Block& w, Index k0, Index rows, Index c0, Index c1)
{
    if (rows <= leaf_rows) {
        solve_unit_lower_leaf(w, k0, rows, c0, c1);
        return;
    }
    const Index top = rows / 2, middle = k0 + top;
    solve_unit_lower(w, k0, top, c0, c1);
    kernels::update(*workspace, kernels::Update::subtract, rows - top, c1 - c0, top,
                    kernels::Operand::strided(&w(middle, k0), 1, w.ld),
                    kernels::Operand::strided(&w(k0, c0), 1, w.ld),
                    kernels::Target::strided(&w(middle, c0), 1, w.ld));
    solve_unit_lower(w, middle, rows - top, c0, c1);
}

// The rows go into a strip, one after another, where row i receives the terms of
// the rows above it (already final) in one pass across the columns, the
// elimination kernel's subtract_rows: x(q) - x_t(q) * L(i, t), the product's
// factors commuted, which changes no bit.
void Factorization::solve_unit_lower_leaf(const Block& w, Index k0, Index rows, Index c0, Index c1)
{
    const Index count = c1 - c0;
    double* const strip = workspace->own();
    for (Index q0 = 0; q0 < count; q0 += strip_group) {
        const Index width = std::min(strip_group, count - q0);
        for (Index r = 0; r < rows; ++r)
            for (Index q = 0; q < width; ++q)
                strip[r * count + q0 + q] = w(k0 + r, c0 + q0 + q);
    }
    for (Index r = 1; r < rows; ++r)
        elimination.subtract_rows(strip + r * count, strip, &w(k0 + r, k0), w.ld, r, count);
    for (Index q0 = 0; q0 < count; q0 += strip_group) {
        const Index width = std::min(strip_group, count - q0);
        for (Index r = 1; r < rows; ++r)
            for (Index q = 0; q < width; ++q)
                w(k0 + r, c0 + q0 + q) = strip[r * count + q0 + q];
    }
}

} // namespace lu
} // namespace operations
} // namespace tarnvell
