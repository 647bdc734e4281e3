// Householder QR factorizations, products by their Q and least-squares solutions,
// over stacks of matrices of one shape (count 1 for one): the bits of the order
// docs/exactness.md gives, through the strips of qr/householder.hpp. A result must
// not overlap an operand unless said so.
#ifndef TARNVELL_SRC_OPERATIONS_QR_HPP
#define TARNVELL_SRC_OPERATIONS_QR_HPP

#include "operations/outcome.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

// qr.at(t) (m x n) = the compact factorization of a.at(t), tau.at(t) (min(m, n) x 1)
// the reflectors' factors. Checks in order: out_of_range, sizes (the counts, qr's
// and tau's shapes). qr may be a itself. Allocates one strip of m rows.
// O(count * 2n^2 (m - n / 3)).
Outcome qr_factor(const InputStack& a, const OutputStack& qr, const OutputStack& tau) noexcept;

// c.at(t) (m x p) = Q c, or Q^T c when transpose, for the factorization of an
// m x n matrix in qr.at(t) and tau.at(t) (min(m, n) x 1), in place. Checks in order:
// out_of_range, sizes. O(count * 4 m p min(m, n)).
Outcome qr_multiply(const InputStack& qr, const InputStack& tau, bool transpose,
                    const OutputStack& c) noexcept;

// x.at(t) (n x k) = the least-squares solution of a.at(t) x = b.at(t) (a: m x n,
// b: m x k) and, when residuals is given, residuals->at(t) (k x 1) the sums of
// squares of Q^T b's rows n to m - 1. Checks in order: out_of_range, sizes; then
// rank_deficient for m < n (at matrix 0) or at the first matrix with a zero on R's
// diagonal, its index in *failed (when given), the earlier results written, its own
// and the later ones not. O(count * (2n^2 (m - n / 3) + 4 m n k)).
Outcome least_squares(const InputStack& a, const InputStack& b, const OutputStack& x,
                      const OutputStack* residuals, Index* failed) noexcept;

} // namespace operations
} // namespace tarnvell

#endif
