// Inverses over views, by Gauss-Jordan elimination with partial pivoting: the
// bits of the literal elimination, whichever way computes them
// (matrix_inversion.hpp). The result must not overlap the operand.
#ifndef TARNVELL_SRC_OPERATIONS_INVERSE_HPP
#define TARNVELL_SRC_OPERATIONS_INVERSE_HPP

#include "operations/outcome.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

// r (n x n) = the inverse of a. Checks in order: out_of_range, not_square (a),
// sizes (r's shape); then singular at a zero pivot, r holding no inverse. O(n^3);
// allocates the blocked way's working storage (and a column-major copy of an
// operand or result whose columns are not contiguous) above the rows way's limit.
Outcome invert(const Input& a, const Output& r) noexcept;

// The same into a column table whose owner reorders its columns for free: column c
// of the inverse is left in r's column arrangement[c] (n ints) for it to move.
Outcome invert_arranged(const Input& a, const Output& r, int* arrangement) noexcept;

// r.at(t) = the inverse of a.at(t) for t ascending, the way chosen once for all. At
// the first singular matrix: singular, with its index in *failed (when given), the
// earlier results written. O(count * n^3).
Outcome invert_many(const InputStack& a, const OutputStack& r, Index* failed) noexcept;

} // namespace operations
} // namespace tarnvell

#endif
