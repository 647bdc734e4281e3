// LU factorizations and what is computed from them, over count matrices of one
// shape.
#include <tarnvell/tarnvell.h>

#include "c_interface/status.hpp"
#include "c_interface/views.hpp"
#include "operations/lu.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

// The factors take the shape of a, which may be rectangular, and go to lu with strides of their
// own. The pivots of each matrix start pivots_step ints after those of the previous one. No index
// of a failing matrix is returned by this call; tarnvell_lu_solve has one.
tarnvell_status tarnvell_lu_factor(int count, int rows, int cols, const double* a, ptrdiff_t a_step,
                                   ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, double* lu,
                                   ptrdiff_t lu_step, ptrdiff_t lu_row_stride, ptrdiff_t lu_col_stride,
                                   int* pivots, ptrdiff_t pivots_step)
{
    return status_of(operations::lu_factor(
        stack(count, matrix(rows, cols, a, a_row_stride, a_col_stride), a_step),
        stack(count, matrix(rows, cols, lu, lu_row_stride, lu_col_stride), lu_step), {pivots, pivots_step}));
}

// Takes the lu and pivots arrays in the layout that tarnvell_lu_factor writes, but for square
// matrices only, as a single n describes lu, b and x. Factoring once and calling this repeatedly
// serves new right-hand sides without passing a again.
tarnvell_status tarnvell_lu_solve(int count, int n, int k, const double* lu, ptrdiff_t lu_step,
                                  ptrdiff_t lu_row_stride, ptrdiff_t lu_col_stride, const int* pivots,
                                  ptrdiff_t pivots_step, const double* b, ptrdiff_t b_step,
                                  ptrdiff_t b_row_stride, ptrdiff_t b_col_stride, double* x, ptrdiff_t x_step,
                                  ptrdiff_t x_row_stride, ptrdiff_t x_col_stride, int* failed)
{
    // Holds the position in the stack of the matrix that failed; the caller sees it only if failed
    // is not null and the outcome concerns one matrix.
    Index failed_at = 0;
    const operations::Outcome outcome = operations::lu_solve(
        stack(count, matrix(n, n, lu, lu_row_stride, lu_col_stride), lu_step), {pivots, pivots_step},
        stack(count, matrix(n, k, b, b_row_stride, b_col_stride), b_step),
        stack(count, matrix(n, k, x, x_row_stride, x_col_stride), x_step), &failed_at);
    return status_of_batch(outcome, failed_at, failed);
}

// Factors and solves in one call, so neither factors nor pivots are handed back. Both b and x are
// rows x k: x gets its height from rows, not cols, and only the view of a can show that the system
// is not square.
tarnvell_status tarnvell_solve_lu(int count, int rows, int cols, int k, const double* a, ptrdiff_t a_step,
                                  ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, const double* b,
                                  ptrdiff_t b_step, ptrdiff_t b_row_stride, ptrdiff_t b_col_stride, double* x,
                                  ptrdiff_t x_step, ptrdiff_t x_row_stride, ptrdiff_t x_col_stride,
                                  int* failed)
{
    Index failed_at = 0;
    const operations::Outcome outcome = operations::solve_lu(
        stack(count, matrix(rows, cols, a, a_row_stride, a_col_stride), a_step),
        stack(count, matrix(rows, k, b, b_row_stride, b_col_stride), b_step),
        stack(count, matrix(rows, k, x, x_row_stride, x_col_stride), x_step), &failed_at);
    return status_of_batch(outcome, failed_at, failed);
}

// Writes one number per matrix: the determinant of matrix i goes to det[i * det_step], so a step
// of 1 fills a plain array of count elements.
tarnvell_status tarnvell_det(int count, int rows, int cols, const double* a, ptrdiff_t a_step,
                             ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, double* det, ptrdiff_t det_step)
{
    return status_of(
        operations::determinant(stack(count, matrix(rows, cols, a, a_row_stride, a_col_stride), a_step),
                                vector(count, det, det_step)));
}

// Both outputs share one step. With step 2 and logabsdet equal to sign + 1, the results interleave
// as pairs: signs at elements 0, 2, 4 and logarithms at 1, 3, 5.
tarnvell_status tarnvell_slogdet(int count, int rows, int cols, const double* a, ptrdiff_t a_step,
                                 ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, double* sign,
                                 double* logabsdet, ptrdiff_t step)
{
    return status_of(
        operations::log_determinant(stack(count, matrix(rows, cols, a, a_row_stride, a_col_stride), a_step),
                                    vector(count, sign, step), vector(count, logabsdet, step)));
}
