// LU factorization with partial pivoting of an n x n matrix whose columns are
// contiguous, in place, every element receiving the operations of the unblocked
// order (docs/exactness.md): for k ascending, the pivot search down column k
// (strictly greater magnitude wins), the exchange of rows k and p across every
// column, the division of column k below the diagonal by a nonzero pivot, and
// W(i, j) = W(i, j) - W(i, k) * W(k, j) for i, j > k.
//
// Up to leaf_columns columns that order runs step by step. Wider matrices are
// split in halves of columns, recursively: the left half is factored, its
// exchanges applied to the right half, the right half's top rows solved with the
// left half's unit lower triangle, its lower rows updated by one product subtract
// (the steps of the left half, k ascending, for every element at once), and the
// right half factored; then its exchanges reach the left half. Each element gets
// its subtractions in the same k order and its division last, so the bits are the
// unblocked order's.
#ifndef TARNVELL_SRC_OPERATIONS_LU_FACTORIZATION_HPP
#define TARNVELL_SRC_OPERATIONS_LU_FACTORIZATION_HPP

#include <memory>

#include "kernels/elimination.hpp"
#include "kernels/gemm.hpp"
#include "kernels/gemm_workspace.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {
namespace lu {

// n x n doubles, element (i, j) at data[i + j * ld]; ld may be negative.
struct Block {
    Index n = 0;
    double* data = nullptr;
    Index ld = 0;

    double* column(Index j) const { return data + j * ld; }
    double& operator()(Index i, Index j) const { return data[i + j * ld]; }
};

// Matrices of at most this many columns are factored step by step, with no working
// storage.
constexpr Index leaf_columns = 16;

// The factorization of n x n blocks through a product variant and elimination
// kernels. Its working storage, made here (none up to leaf_columns), has room for
// own_doubles of the caller's at own(); std::bad_alloc passes on.
class Factorization {
public:
    Factorization(Index n, const kernels::GemmVariant& gemm, const kernels::EliminationKernels& elimination,
                  Index own_doubles = 0);

    // Factors w in place: L below the diagonal, U on and above it, pivots[k] the
    // row exchanged with row k at step k (n ints).
    void run(const Block& w, int* pivots);

    // The caller's doubles, null when there are none.
    double* own() const { return workspace ? workspace->own() + strip_doubles(n) : nullptr; }

private:
    // The triangular solves' strip, in the workspace before the caller's doubles.
    static Index strip_doubles(Index n);

    // Columns k0 to k1 - 1, rows k0 to n - 1, the earlier steps done: the
    // exchanges move rows of these columns only.
    void factor(const Block& w, int* pivots, Index k0, Index k1);
    void factor_leaf(const Block& w, int* pivots, Index k0, Index k1);
    void solve_unit_lower(const Block& w, Index k0, Index rows, Index c0, Index c1);
    void solve_unit_lower_leaf(const Block& w, Index k0, Index rows, Index c0, Index c1);

    const Index n;
    const kernels::EliminationKernels& elimination;
    std::unique_ptr<kernels::GemmWorkspace> workspace;
};

} // namespace lu
} // namespace operations
} // namespace tarnvell

#endif
