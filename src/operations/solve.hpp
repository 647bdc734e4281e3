// Solutions of linear systems through the inverse: x = a^-1 b, the inverse's bits
// (inverse.hpp) times b as the matrix product sums (products.hpp), column by
// column. The solution must not overlap a or b.
#ifndef TARNVELL_SRC_OPERATIONS_SOLVE_HPP
#define TARNVELL_SRC_OPERATIONS_SOLVE_HPP

#include "operations/outcome.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

// x (n x k) = a^-1 b (b: n x k). Checks in order: out_of_range, not_square (a),
// sizes (b's rows, x's shape); a solution of no element is written at once, a
// singular matrix without right sides included (numpy's empty result). Then
// singular at a zero pivot. O(n^3 + n^2 k); above the
// rows way's limit the inverse is kept in one n x n block.
Outcome solve(const Input& a, const Input& b, const Output& x) noexcept;

// x.at(t) = a.at(t)^-1 b.at(t) for t ascending, the way chosen once for all. At the
// first singular matrix: singular, with its index in *failed (when given), the
// earlier solutions written. O(count * (n^3 + n^2 k)).
Outcome solve_many(const InputStack& a, const InputStack& b, const OutputStack& x, Index* failed) noexcept;

} // namespace operations
} // namespace tarnvell

#endif
