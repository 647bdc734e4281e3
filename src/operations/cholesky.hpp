// The Cholesky factorization of symmetric positive definite matrices and the
// solutions of systems with its factor, over views: the bits of the documented
// sequences (cholesky/factorization.hpp, triangular_solve.hpp), whatever the layout.
#ifndef TARNVELL_SRC_OPERATIONS_CHOLESKY_HPP
#define TARNVELL_SRC_OPERATIONS_CHOLESKY_HPP

#include "operations/outcome.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

// l (n x n) = the factor L of a = L L^T, from a's lower triangle alone; l's strictly
// upper triangle is written +0.0. l may be a itself (the same memory and strides);
// otherwise they must not overlap. Checks in order: out_of_range, not_square (a),
// sizes (l's shape); then not_positive_definite at the first pivot not greater
// than zero (or NaN), l holding no factor. O(n^3 / 3); a copy of n x n doubles when
// l's columns are not contiguous, and above the leaf size the products' packing
// buffers, in one allocation.
Outcome cholesky(const Input& a, const Output& l) noexcept;

// l.at(t) = the factor of a.at(t) for t ascending, the working storage made once
// for all. At the first matrix not positive definite: not_positive_definite, with
// its index in *failed (when given), the earlier factors written. O(count * n^3 / 3).
Outcome cholesky_many(const InputStack& a, const OutputStack& l, Index* failed) noexcept;

// x (n x k) = the solution of L L^T x = b for l's lower triangle L: L y = b, then
// L^T x = y. x may be b itself; otherwise x must not overlap l or b. Checks in
// order: out_of_range, not_square (l), sizes (b's rows, x's shape). Never fails
// otherwise. O(2 n^2 k), no allocation.
Outcome cholesky_solve(const Input& l, const Input& b, const Output& x) noexcept;

// x.at(t) = the solution for l.at(t) and b.at(t), for t ascending.
// O(count * 2 n^2 k).
Outcome cholesky_solve_many(const InputStack& l, const InputStack& b, const OutputStack& x) noexcept;

} // namespace operations
} // namespace tarnvell

#endif
