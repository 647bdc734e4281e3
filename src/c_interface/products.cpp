// Matrix-matrix and matrix-vector products, single and batched.
#include <tarnvell/tarnvell.h>

#include "c_interface/status.hpp"
#include "c_interface/views.hpp"
#include "operations/products.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

// Both inner sizes are passed, a_cols and b_rows, so that the operation can compare them; the
// result's shape comes from the outer ones. A 2 x 3 by a 3 x 4 matrix needs room for 2 * 4 = 8
// doubles in result.
tarnvell_status tarnvell_multiply(int a_rows, int a_cols, const double* a, int b_rows, int b_cols,
                                  const double* b, double* result)
{
    return status_of(operations::multiply(by_columns(a_rows, a_cols, a), by_columns(b_rows, b_cols, b),
                                          by_columns(a_rows, b_cols, result)));
}

// The size of x is given apart from a_cols for the same reason, and the result holds a_rows
// elements, not x_size.
tarnvell_status tarnvell_multiply_vector(int a_rows, int a_cols, const double* a, int x_size, const double* x,
                                         double* result)
{
    return status_of(operations::multiply_vector(by_columns(a_rows, a_cols, a), vector(x_size, x),
                                                 vector(a_rows, result)));
}

// A single k is both the columns of a and the rows of b, so the inner sizes cannot disagree here.
// A row stride is the distance in elements from one row to the next within a column: a packed
// column-major a has row stride 1 and column stride m, a packed row-major one has k and 1.
tarnvell_status tarnvell_multiply_strided(int m, int k, int n, const double* a, ptrdiff_t a_row_stride,
                                          ptrdiff_t a_col_stride, const double* b, ptrdiff_t b_row_stride,
                                          ptrdiff_t b_col_stride, double* c, ptrdiff_t c_row_stride,
                                          ptrdiff_t c_col_stride)
{
    return status_of(operations::multiply(matrix(m, k, a, a_row_stride, a_col_stride),
                                          matrix(k, n, b, b_row_stride, b_col_stride),
                                          matrix(m, n, c, c_row_stride, c_col_stride)));
}

// The length of x is taken from cols and that of y from rows, so the caller must supply arrays
// that reach that far at their strides.
tarnvell_status tarnvell_multiply_vector_strided(int rows, int cols, const double* a, ptrdiff_t a_row_stride,
                                                 ptrdiff_t a_col_stride, const double* x, ptrdiff_t x_stride,
                                                 double* y, ptrdiff_t y_stride)
{
    return status_of(operations::multiply_vector(matrix(rows, cols, a, a_row_stride, a_col_stride),
                                                 vector(cols, x, x_stride), vector(rows, y, y_stride)));
}

// Each of the three stacks has its own step, the distance in elements between the starts of
// consecutive matrices. For packed column-major 2 x 3 matrices a, the row stride is 1, the column
// stride 2 and the step 6.
tarnvell_status tarnvell_multiply_many_strided(int count, int m, int k, int n, const double* a,
                                               ptrdiff_t a_step, ptrdiff_t a_row_stride,
                                               ptrdiff_t a_col_stride, const double* b, ptrdiff_t b_step,
                                               ptrdiff_t b_row_stride, ptrdiff_t b_col_stride, double* c,
                                               ptrdiff_t c_step, ptrdiff_t c_row_stride,
                                               ptrdiff_t c_col_stride)
{
    return status_of(
        operations::multiply_many(stack(count, matrix(m, k, a, a_row_stride, a_col_stride), a_step),
                                  stack(count, matrix(k, n, b, b_row_stride, b_col_stride), b_step),
                                  stack(count, matrix(m, n, c, c_row_stride, c_col_stride), c_step)));
}
