// Householder QR factorizations, products by their Q and least-squares solutions,
// for stacks of strided matrices.
#include <tarnvell/tarnvell.h>

#include <algorithm>

#include "c_interface/status.hpp"
#include "c_interface/views.hpp"
#include "operations/qr.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

namespace {

// The count vectors of size elements, one after another from data, each step
// after the previous one.
template <class T> operations::Stack<T> columns(int count, int size, T* data, ptrdiff_t step)
{
    // Each vector is a one-column matrix with adjacent elements; the column stride can be 0
    // because there is no second column to reach. With size 3 and step 5, vector 1 occupies
    // elements 5 to 7.
    return stack(count, matrix(size, 1, data, 1, 0), step);
}

} // namespace

tarnvell_status tarnvell_qr(int count, int m, int n, const double* a, ptrdiff_t a_step,
                            ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, double* qr, ptrdiff_t qr_step,
                            ptrdiff_t qr_row_stride, ptrdiff_t qr_col_stride, double* tau, ptrdiff_t tau_step)
{
    // There are min(m, n) tau values per matrix, 3 for a 5 x 3 one. The clamp to 0 keeps a
    // negative m or n from giving tau a negative length; the m x n views still carry the bad value
    // to the operation.
    return status_of(
        operations::qr_factor(stack(count, matrix(m, n, a, a_row_stride, a_col_stride), a_step),
                              stack(count, matrix(m, n, qr, qr_row_stride, qr_col_stride), qr_step),
                              columns(count, std::max(std::min(m, n), 0), tau, tau_step)));
}

// Expects qr and tau as tarnvell_qr lays them out, with the same m and n. The m x p matrix c is
// both operand and result, so its previous contents are lost. Any nonzero transpose counts as
// true.
tarnvell_status tarnvell_qr_multiply(int count, int m, int n, const double* qr, ptrdiff_t qr_step,
                                     ptrdiff_t qr_row_stride, ptrdiff_t qr_col_stride, const double* tau,
                                     ptrdiff_t tau_step, int transpose, int p, double* c, ptrdiff_t c_step,
                                     ptrdiff_t c_row_stride, ptrdiff_t c_col_stride)
{
    return status_of(
        operations::qr_multiply(stack(count, matrix(m, n, qr, qr_row_stride, qr_col_stride), qr_step),
                                columns(count, std::max(std::min(m, n), 0), tau, tau_step), transpose != 0,
                                stack(count, matrix(m, p, c, c_row_stride, c_col_stride), c_step)));
}

tarnvell_status tarnvell_lstsq(int count, int m, int n, int k, const double* a, ptrdiff_t a_step,
                               ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, const double* b,
                               ptrdiff_t b_step, ptrdiff_t b_row_stride, ptrdiff_t b_col_stride, double* x,
                               ptrdiff_t x_step, ptrdiff_t x_row_stride, ptrdiff_t x_col_stride,
                               double* residuals, ptrdiff_t residuals_step, int* failed)
{
    // Built even when residuals is null, which is harmless because the call below then passes a
    // null pointer in its place.
    const operations::OutputStack sums = columns(count, k, residuals, residuals_step);
    Index failed_at = 0;
    // The right-hand sides have m rows but the solutions have n, so x needs a shape different from
    // b: for m = 5, n = 3, k = 2, b holds 10 elements and x holds 6. When wanted, the residuals
    // are k numbers per matrix.
    const operations::Outcome outcome =
        operations::least_squares(stack(count, matrix(m, n, a, a_row_stride, a_col_stride), a_step),
                                  stack(count, matrix(m, k, b, b_row_stride, b_col_stride), b_step),
                                  stack(count, matrix(n, k, x, x_row_stride, x_col_stride), x_step),
                                  residuals ? &sums : nullptr, &failed_at);
    return status_of_batch(outcome, failed_at, failed);
}
