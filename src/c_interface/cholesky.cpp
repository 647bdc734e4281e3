// The Cholesky factorization and the solutions with its factor, batched.
#include <tarnvell/tarnvell.h>

#include "c_interface/status.hpp"
#include "c_interface/views.hpp"
#include "operations/cholesky.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

// The factor l is rows x rows, sized from rows alone, while a keeps its own cols, so the operation
// can still see that a is not square.
tarnvell_status tarnvell_cholesky(int count, int rows, int cols, const double* a, ptrdiff_t a_step,
                                  ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, double* l, ptrdiff_t l_step,
                                  ptrdiff_t l_row_stride, ptrdiff_t l_col_stride, int* failed)
{
    // This index reaches the caller only when the outcome blames one matrix of the stack; after
    // success or a size error, *failed keeps its old value.
    Index failed_at = 0;
    const operations::Outcome outcome = operations::cholesky_many(
        stack(count, matrix(rows, cols, a, a_row_stride, a_col_stride), a_step),
        stack(count, matrix(rows, rows, l, l_row_stride, l_col_stride), l_step), &failed_at);
    return status_of_batch(outcome, failed_at, failed);
}

// The system size n is shared by l, b and x, so their row counts agree by construction; k counts
// right-hand sides. No failing index is reported here, only a status.
tarnvell_status tarnvell_cholesky_solve(int count, int n, int k, const double* l, ptrdiff_t l_step,
                                        ptrdiff_t l_row_stride, ptrdiff_t l_col_stride, const double* b,
                                        ptrdiff_t b_step, ptrdiff_t b_row_stride, ptrdiff_t b_col_stride,
                                        double* x, ptrdiff_t x_step, ptrdiff_t x_row_stride,
                                        ptrdiff_t x_col_stride)
{
    return status_of(
        operations::cholesky_solve_many(stack(count, matrix(n, n, l, l_row_stride, l_col_stride), l_step),
                                        stack(count, matrix(n, k, b, b_row_stride, b_col_stride), b_step),
                                        stack(count, matrix(n, k, x, x_row_stride, x_col_stride), x_step)));
}
