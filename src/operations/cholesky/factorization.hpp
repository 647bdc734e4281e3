// The Cholesky factorization in place on column-major memory, each element of L
// computed by the documented sequence (docs/exactness.md):
//   L(j, j) = sqrt(A(j, j) - L(j, 0) * L(j, 0) - ... - L(j, j-1) * L(j, j-1))
//   L(i, j) = (A(i, j) - L(i, 0) * L(j, 0) - ... - L(i, j-1) * L(j, j-1)) / L(j, j)
// every subtraction rounded on its own, k ascending. The elements are computed
// right-looking: once a column is final, its terms are subtracted from the columns
// to its right, so each element receives them in column order whichever way they
// are grouped. Columns split in halves recursively: the left half is factored, its
// terms go into the right half's lower part as products (the gemm's subtracting
// update, L21 read transposed as its second operand), then the right half is
// factored. In a leaf, the diagonal block is factored a column at a time and the
// rows below it a vector of rows at a time (EliminationKernels::cholesky_rows).
#ifndef TARNVELL_SRC_OPERATIONS_CHOLESKY_FACTORIZATION_HPP
#define TARNVELL_SRC_OPERATIONS_CHOLESKY_FACTORIZATION_HPP

#include <cstddef>
#include <memory>

#include "kernels/elimination.hpp"
#include "kernels/gemm_workspace.hpp"

namespace tarnvell {
namespace operations {

// Columns a leaf factors on its own, as wide as the elimination kernel's rows; wider
// ranges split near their middle, on a multiple of it.
constexpr std::ptrdiff_t cholesky_leaf_columns = kernels::cholesky_row_width;

// The narrow diagonal blocks of an update go in stripes of this many columns, each
// one product from the stripe's diagonal down, whose square's upper part nothing
// reads: the factorization writes above the diagonal only there, at (i, j) with
// j - i < cholesky_stripe_columns.
constexpr std::ptrdiff_t cholesky_stripe_columns = 16;

// Whether an n x n factorization runs products, which need a workspace.
inline bool cholesky_runs_products(std::ptrdiff_t n) { return n > cholesky_leaf_columns; }

// The products' working storage for n x n factorizations, with own_doubles for the
// caller at own(). std::bad_alloc passes on.
std::unique_ptr<kernels::GemmWorkspace> cholesky_workspace(std::ptrdiff_t n, const kernels::GemmVariant& gemm,
                                                           std::ptrdiff_t own_doubles);

// Factors the n x n matrix whose column j is at w + j * ld (its lower triangle
// read) in place: L in the lower triangle and true, or false at the first pivot
// that is not greater than zero (or NaN), the matrix then partly factored. Above
// the diagonal it writes only within cholesky_stripe_columns of it. products is a
// workspace of cholesky_workspace for at least n, or null when
// !cholesky_runs_products(n).
bool factor_cholesky(std::ptrdiff_t n, double* w, std::ptrdiff_t ld, kernels::GemmWorkspace* products,
                     const kernels::EliminationKernels& elimination);

} // namespace operations
} // namespace tarnvell

#endif
