// The inverse of a matrix given as raw columns, written into the caller's storage:
// what operator~ computes, for callers that invert many matrices, each without a
// Matrix of its own for the result.
#ifndef TARNVELL_SRC_MATRIX_INVERSE_INTO_HPP
#define TARNVELL_SRC_MATRIX_INVERSE_INTO_HPP

#include <cstddef>

namespace tarnvell {
namespace detail {

// Inverts the rows x cols matrix whose column j is operand[j] (rows doubles) and
// writes element (i, j) of the inverse at result[j][i * step]: step 1 for columns,
// the row length for a matrix in row order. The way and its kernels are those
// operator~ chooses for the same operand, so are the bits. Throws, as operator~
// does, the library's text for a rectangle matrix or a zero pivot, result then left
// unwritten. The result must not overlap the operand. The rows way allocates only
// its table; larger matrices cost operator~'s allocations and a copy into result.
void invert_into(int rows, int cols, const double* const* operand, double* const* result,
                 std::ptrdiff_t step);

} // namespace detail
} // namespace tarnvell

#endif
