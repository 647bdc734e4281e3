// LU factorization with partial pivoting and what is computed from it: solutions,
// determinants and their logarithms, each over a stack of matrices of one shape,
// every element in the order docs/exactness.md gives (lu/factorization.hpp).
// Shapes are checked before any arithmetic, in order: out_of_range (a size
// negative, an operand unaddressable), not_square, sizes (the other operands'
// shapes and counts). At the first matrix that fails, the outcome comes with its
// index in *failed (when given); the earlier results are written, the later ones
// are not. Working storage is allocated before any arithmetic, none for matrices
// of up to lu::leaf_columns rows.
#ifndef TARNVELL_SRC_OPERATIONS_LU_HPP
#define TARNVELL_SRC_OPERATIONS_LU_HPP

#include "operations/outcome.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

// n ints for each matrix of a stack, matrix t's at data + t * step.
template <class T> struct PivotStack {
    T* data = nullptr;
    Index step = 0;

    T* at(Index t) const { return data + t * step; }
};

// lu.at(t) = L below the diagonal and U on and above it, pivots.at(t)[k] the row
// exchanged with row k at step k, for each a.at(t) (n x n). A singular matrix is
// factored all the same (U then has a zero on its diagonal). lu may be a itself
// (the same memory and strides): factored in place; else they must not overlap.
// O(count * 2n^3 / 3).
Outcome lu_factor(const InputStack& a, const OutputStack& lu, const PivotStack<int>& pivots) noexcept;

// x.at(t) (n x k) = the solution of a x = b.at(t) for the factorization of a in
// lu.at(t) and pivots.at(t). A pivot index outside 0 to n - 1: out_of_range; a zero
// on U's diagonal: singular; x.at(t) is then not written. x may be b itself.
// O(count * 2n^2 k).
Outcome lu_solve(const InputStack& lu, const PivotStack<const int>& pivots, const InputStack& b,
                 const OutputStack& x, Index* failed) noexcept;

// x.at(t) = the solution of a.at(t) x = b.at(t): lu_factor then lu_solve, the
// factors in the operation's own storage. x may be b itself.
// O(count * (2n^3 / 3 + 2n^2 k)).
Outcome solve_lu(const InputStack& a, const InputStack& b, const OutputStack& x, Index* failed) noexcept;

// det[t] = the determinant of a.at(t) from its factorization: the sign of the
// row exchanges times U's diagonal, k ascending. det.size is the count.
Outcome determinant(const InputStack& a, const OutputVector& det) noexcept;

// The determinant of a.at(t) as sign[t] * exp(logabsdet[t]), the logarithms of
// U's diagonal summed k ascending (logarithm.hpp): sign +0.0 and logabsdet -inf at
// a zero on the diagonal, both NaN at a NaN. sign.size and logabsdet.size are the
// count.
Outcome log_determinant(const InputStack& a, const OutputVector& sign,
                        const OutputVector& logabsdet) noexcept;

} // namespace operations
} // namespace tarnvell

#endif
