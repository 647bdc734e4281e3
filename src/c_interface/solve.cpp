// Solutions of linear systems, one or many of one size.
#include <tarnvell/tarnvell.h>

#include "c_interface/status.hpp"
#include "c_interface/views.hpp"
#include "operations/solve.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

// The rows of b come separately from those of a, so a mismatch reaches the operation instead of
// being hidden. The result is rows x b_cols, one column for each right-hand side.
tarnvell_status tarnvell_solve(int rows, int cols, const double* a, int b_rows, int b_cols, const double* b,
                               double* result)
{
    return status_of(operations::solve(by_columns(rows, cols, a), by_columns(b_rows, b_cols, b),
                                       by_columns(rows, b_cols, result)));
}

tarnvell_status tarnvell_solve_many(int count, int n, const double* a, int b_cols, const double* b,
                                    double* result)
{
    // Steps between packed matrices, widened before multiplying so that a large n does not
    // overflow int. With n = 3 and b_cols = 2, a new a starts every 9 elements, and a new b and
    // result every 6.
    const Index a_size = static_cast<Index>(n) * n, b_size = static_cast<Index>(n) * b_cols;
    // Passing null leaves out the index of a failing matrix; the strided form of this call can
    // report it.
    return status_of(operations::solve_many(stack(count, by_columns(n, n, a), a_size),
                                            stack(count, by_columns(n, b_cols, b), b_size),
                                            stack(count, by_columns(n, b_cols, result), b_size), nullptr));
}

// Here b has no row count of its own: it is read as rows x k, and x is written with that same
// shape. The strides of a, b and x are independent, so a row-major a can go with a column-major b.
tarnvell_status tarnvell_solve_strided(int rows, int cols, int k, const double* a, ptrdiff_t a_row_stride,
                                       ptrdiff_t a_col_stride, const double* b, ptrdiff_t b_row_stride,
                                       ptrdiff_t b_col_stride, double* x, ptrdiff_t x_row_stride,
                                       ptrdiff_t x_col_stride)
{
    return status_of(operations::solve(matrix(rows, cols, a, a_row_stride, a_col_stride),
                                       matrix(rows, k, b, b_row_stride, b_col_stride),
                                       matrix(rows, k, x, x_row_stride, x_col_stride)));
}

// Only square systems can be described, since n gives both dimensions of a. The three steps are
// the caller's, so the stacks may have gaps between matrices, unlike in tarnvell_solve_many, which
// derives its steps from the sizes.
tarnvell_status tarnvell_solve_many_strided(int count, int n, int k, const double* a, ptrdiff_t a_step,
                                            ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, const double* b,
                                            ptrdiff_t b_step, ptrdiff_t b_row_stride, ptrdiff_t b_col_stride,
                                            double* x, ptrdiff_t x_step, ptrdiff_t x_row_stride,
                                            ptrdiff_t x_col_stride, int* failed)
{
    Index failed_at = 0;
    const operations::Outcome outcome =
        operations::solve_many(stack(count, matrix(n, n, a, a_row_stride, a_col_stride), a_step),
                               stack(count, matrix(n, k, b, b_row_stride, b_col_stride), b_step),
                               stack(count, matrix(n, k, x, x_row_stride, x_col_stride), x_step), &failed_at);
    // Sets *failed only for an outcome tied to one matrix; for others the caller must not read it
    // as an index.
    return status_of_batch(outcome, failed_at, failed);
}
