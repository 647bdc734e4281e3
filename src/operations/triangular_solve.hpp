// Triangular solves in place, x (n x k) overwritten by the solution, each column
// on its own. For every element, the subtractions run over the triangle's columns
// in the order named, each `x(i, c) - t(i, j) * x(j, c)` rounded on its own, and
// the division by the diagonal (where there is one) comes after them. They read
// only the triangle named; the factor must not overlap x. O(n^2 k).
#ifndef TARNVELL_SRC_OPERATIONS_TRIANGULAR_SOLVE_HPP
#define TARNVELL_SRC_OPERATIONS_TRIANGULAR_SOLVE_HPP

#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

// l x = b for l's strictly lower triangle with a unit diagonal: j ascending.
void solve_unit_lower(const Input& l, const Output& x);

// l x = b for l's lower triangle: j ascending, then x(i, c) / l(i, i).
void solve_lower(const Input& l, const Output& x);

// u x = b for u's upper triangle: j descending from n - 1, then x(i, c) / u(i, i).
void solve_upper(const Input& u, const Output& x);

// l^T x = b for l's lower triangle, l^T(i, j) = l(j, i): j descending from n - 1,
// then x(i, c) / l(i, i).
void solve_lower_transposed(const Input& l, const Output& x);

} // namespace operations
} // namespace tarnvell

#endif
