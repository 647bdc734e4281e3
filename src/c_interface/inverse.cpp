// Inverses, one matrix or many of one size.
#include <tarnvell/tarnvell.h>

#include "c_interface/status.hpp"
#include "c_interface/views.hpp"
#include "operations/inverse.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

// The result is described as rows x rows whatever cols is; a alone carries cols, which lets the
// operation answer not_square for a rectangle.
tarnvell_status tarnvell_inverse(int rows, int cols, const double* a, double* result)
{
    return status_of(operations::invert(by_columns(rows, cols, a), by_columns(rows, rows, result)));
}

tarnvell_status tarnvell_inverse_many(int count, int n, const double* a, double* result)
{
    // The product is formed in Index because 46341 * 46341 already exceeds a 32-bit int. It is the
    // step between packed matrices: for n = 3, matrix i starts at element 9 * i.
    const Index size = static_cast<Index>(n) * n;
    // The null pointer means that no failing index is asked for; the caller learns only the
    // status.
    return status_of(operations::invert_many(stack(count, by_columns(n, n, a), size),
                                             stack(count, by_columns(n, n, result), size), nullptr));
}

tarnvell_status tarnvell_inverse_strided(int rows, int cols, const double* a, ptrdiff_t a_row_stride,
                                         ptrdiff_t a_col_stride, double* r, ptrdiff_t r_row_stride,
                                         ptrdiff_t r_col_stride)
{
    return status_of(operations::invert(matrix(rows, cols, a, a_row_stride, a_col_stride),
                                        matrix(rows, rows, r, r_row_stride, r_col_stride)));
}

tarnvell_status tarnvell_inverse_many_strided(int count, int n, const double* a, ptrdiff_t a_step,
                                              ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, double* r,
                                              ptrdiff_t r_step, ptrdiff_t r_row_stride,
                                              ptrdiff_t r_col_stride, int* failed)
{
    // Written by the operation and copied to *failed by status_of_batch only for an outcome that
    // concerns a single matrix, so the initial 0 is not reported as a failure.
    Index failed_at = 0;
    const operations::Outcome outcome = operations::invert_many(
        stack(count, matrix(n, n, a, a_row_stride, a_col_stride), a_step),
        stack(count, matrix(n, n, r, r_row_stride, r_col_stride), r_step), &failed_at);
    return status_of_batch(outcome, failed_at, failed);
}
