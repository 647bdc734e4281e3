// qr_raw, qr_q, qr_r and lstsq: the C interface's Householder QR factorization,
// over stacks for the factorization, Q and R, of one matrix for least squares.
#include <tarnvell/tarnvell.h>

#include <algorithm>
#include <string>
#include <vector>

#include "factorizations.hpp"
#include "gil.hpp"
#include "matrices.hpp"
#include "operands.hpp"
#include "stack.hpp"
#include "status.hpp"

namespace tarnvell_python {

namespace {

// The stack dimensions of an array of matrices.
std::vector<py::ssize_t> stack_shape(const py::array& a)
{
    // The last two dimensions are the matrix's own and are cut off, so a must have at least two:
    // shape (5, 4, 3, 2) gives {5, 4}, and a single matrix gives an empty vector.
    return std::vector<py::ssize_t>(a.shape(), a.shape() + a.ndim() - 2);
}

// The m x n matrix of which h (..., n, m) holds the compact form by columns.
MatrixStrides compact_strides(const py::array& h)
{
    // The row stride comes from h's last axis and the column stride from the one before, since h
    // is the transpose. For a 3 x 2 matrix, a C-order h of shape (2, 3) gives row 1 and col 3.
    return {element_stride(h, h.ndim() - 1), element_stride(h, h.ndim() - 2)};
}

// The multiply-adds of factoring count m x n matrices.
double qr_work(py::ssize_t count, py::ssize_t m, py::ssize_t n)
{
    // The product is formed in double, so large stacks cannot overflow an integer. One 4 x 3
    // matrix has k = 3 and gives 3 * 3 * (4 - 1) = 27.
    const double k = static_cast<double>(std::min(m, n));
    return static_cast<double>(count) * k * k * (static_cast<double>(std::max(m, n)) - k / 3);
}

} // namespace

// Returns (h, tau) in numpy's raw form: h of shape (..., n, m), each matrix's compact factor
// transposed, and tau of shape (..., min(m, n)). qr_q and qr_r later take Q and R out of them.
py::tuple qr_raw(py::handle a_object)
{
    const py::array a = operand_array(a_object, "qr", "a");
    if (a.ndim() < 2)
        throw py::value_error("qr: a has shape " + shape_text(a) + "; it must have two dimensions or more");
    const py::ssize_t m = a.shape(a.ndim() - 2), n = a.shape(a.ndim() - 1);
    // Both sizes are checked before the casts to int below, which the C interface's dimensions
    // need.
    check_int_size(m, "qr", "a", a);
    check_int_size(n, "qr", "a", a);
    std::vector<py::ssize_t> h_shape = stack_shape(a), tau_shape = stack_shape(a);
    h_shape.insert(h_shape.end(), {n, m});
    tau_shape.push_back(std::min(m, n));
    py::array_t<double> h = new_result(h_shape), tau = new_result(tau_shape);
    // An empty h means that m, n or a stack dimension is 0, and then tau is empty too, so there is
    // nothing to compute.
    if (h.size() > 0) {
        // The order of adding fixes the indices into each run's offset and step: a is 0, h is 1
        // and tau is 2.
        Stack stack = stack_of(a);
        stack.add(h, 2);
        stack.add(tau, 1);
        const MatrixStrides as = matrix_strides(a), hs = compact_strides(h);
        const double* const a_data = operand_data(a);
        double *const h_data = h.mutable_data(), *const tau_data = tau.mutable_data();
        const int rows = static_cast<int>(m), cols = static_cast<int>(n);
        // The runs stop at the first status that is not TARNVELL_OK, and check raises it, so no
        // partly written h and tau are returned.
        check(computed(qr_work(stack.count(), m, n), [&] {
            return for_each_run(stack, [&](const Run& run) {
                return tarnvell_qr(run.count, rows, cols, a_data + run.offset[0], run.step[0], as.row, as.col,
                                   h_data + run.offset[1], run.step[1], hs.row, hs.col,
                                   tau_data + run.offset[2], run.step[2]);
            });
        }));
    }
    return py::make_tuple(std::move(h), std::move(tau));
}

// Q is formed by applying the factorization's Q to the leading columns of an identity, in place in
// the result. With columns equal to min(m, n) this is the reduced Q, with m the complete one.
py::object qr_q(py::handle h_object, py::handle tau_object, py::ssize_t columns)
{
    const py::array h = operand_array(h_object, "qr", "h"), tau = operand_array(tau_object, "qr", "tau");
    const auto refuse = [&] {
        throw py::value_error("qr: (h, tau) of shapes " + shape_text(h) + " and " + shape_text(tau) +
                              " are no factorization in numpy's raw form whose Q has " +
                              std::to_string(columns) + " columns");
    };
    // This check comes before the shape reads below, which index from the end and need two
    // dimensions. refuse does not return, as it throws.
    if (h.ndim() < 2)
        refuse();
    const py::ssize_t n = h.shape(h.ndim() - 2), m = h.shape(h.ndim() - 1), k = std::min(m, n);
    std::vector<py::ssize_t> tau_shape = stack_shape(h);
    tau_shape.push_back(k);
    // tau must have h's stack shape followed by k exactly, with no broadcasting. For h of shape
    // (3, 5), n is 3, m is 5 and k is 3, so tau must be (3,) and columns 3 or 5.
    if (std::vector<py::ssize_t>(tau.shape(), tau.shape() + tau.ndim()) != tau_shape ||
        (columns != k && columns != m))
        refuse();
    std::vector<py::ssize_t> q_shape = stack_shape(h);
    q_shape.insert(q_shape.end(), {m, columns});
    py::array_t<double> q = new_result(q_shape);
    // The test is on q and not on h: with n = 0 and columns = m, h is empty but q still has m x m
    // entries per matrix to fill.
    if (q.size() == 0)
        return std::move(q);
    // The identity's first columns, which Q multiplies.
    double* const q_data = q.mutable_data();
    std::fill(q_data, q_data + q.size(), 0.0);
    // q is in C order, so each matrix starts m * columns after the last, and its diagonal is
    // columns + 1 apart: entries 0 and 3 of a 3 x 2 matrix. As columns is at most m, each column
    // gets its 1.
    for (py::ssize_t t = 0; t < q.size(); t += m * columns)
        for (py::ssize_t i = 0; i < columns; ++i)
            q_data[t + i * columns + i] = 1.0;
    // Here h is array 0, tau 1 and q 2, the indices used in the run below.
    Stack stack = stack_of(h);
    stack.add(tau, 1);
    stack.add(q, 2);
    const MatrixStrides hs = compact_strides(h), qs = matrix_strides(q);
    const double *const h_data = operand_data(h), *const tau_data = operand_data(tau);
    const int rows = static_cast<int>(m), cols = static_cast<int>(n), p = static_cast<int>(columns);
    const double work = 2 * static_cast<double>(stack.count()) * rows * p * std::min(rows, cols);
    check(computed(work, [&] {
        return for_each_run(stack, [&](const Run& run) {
            return tarnvell_qr_multiply(run.count, rows, cols, h_data + run.offset[0], run.step[0], hs.row,
                                        hs.col, tau_data + run.offset[1], run.step[1], 0, p,
                                        q_data + run.offset[2], run.step[2], qs.row, qs.col);
        });
    }));
    return std::move(q);
}

// Copies the first rows rows of R out of h. Any number from 0 to m is taken, so the same code
// gives the reduced R and the complete one.
py::object qr_r(py::handle h_object, py::ssize_t rows)
{
    const py::array h = operand_array(h_object, "qr", "h");
    // The dimension count is tested first, so that the last shape is read only when h has one.
    if (h.ndim() < 2 || rows < 0 || rows > h.shape(h.ndim() - 1))
        throw py::value_error("qr: h of shape " + shape_text(h) +
                              " is no factorization in numpy's raw form of " + std::to_string(rows) +
                              " rows or more");
    const py::ssize_t n = h.shape(h.ndim() - 2);
    std::vector<py::ssize_t> r_shape = stack_shape(h);
    r_shape.insert(r_shape.end(), {rows, n});
    py::array_t<double> r = new_result(r_shape);
    if (r.size() == 0)
        return std::move(r);
    // R on and above the diagonal of h's matrices transposed, +0.0 below it.
    Stack stack = stack_of(h);
    stack.add(r, 2);
    const MatrixStrides hs = compact_strides(h), rs = matrix_strides(r);
    const double* const h_data = operand_data(h);
    double* const r_data = r.mutable_data();
    // The returned status is not looked at, because the callback returns only TARNVELL_OK.
    for_each_run(stack, [&](const Run& run) {
        for (int t = 0; t < run.count; ++t) {
            const double* const from = h_data + run.offset[0] + t * run.step[0];
            double* const to = r_data + run.offset[1] + t * run.step[1];
            // Row i, column j of R is read from h at (j, i) through the swapped strides. What h
            // holds below the diagonal is not part of R, so zeros replace it; rows from n on are
            // wholly zero.
            for (py::ssize_t i = 0; i < rows; ++i)
                for (py::ssize_t j = 0; j < n; ++j)
                    to[i * rs.row + j * rs.col] = j >= i ? from[i * hs.row + j * hs.col] : 0.0;
        }
        return TARNVELL_OK;
    });
    return std::move(r);
}

// Solves one least-squares problem for one or more right sides. x is (n,) for a 1-D b and (n, k)
// otherwise; residuals has k entries when m > n and is empty if not.
py::tuple lstsq(py::handle a_object, py::handle b_object)
{
    const py::array a = operand_array(a_object, "lstsq", "a");
    const py::array b = operand_array(b_object, "lstsq", "b");
    if (a.ndim() != 2)
        throw py::value_error("lstsq: a has shape " + shape_text(a) + "; it must be 2-D");
    if (b.ndim() != 1 && b.ndim() != 2)
        throw py::value_error("lstsq: b has shape " + shape_text(b) + "; it must be 1-D or 2-D");
    const bool vector = b.ndim() == 1;
    const py::ssize_t m = a.shape(0), n = a.shape(1), k = vector ? 1 : b.shape(1);
    if (b.shape(0) != m)
        throw py::value_error("lstsq: shapes " + shape_text(a) + " and " + shape_text(b) +
                              " do not match: " + std::to_string(m) + " rows against " +
                              std::to_string(b.shape(0)) + " right-side rows");
    check_int_size(m, "lstsq", "a", a);
    check_int_size(n, "lstsq", "a", a);
    check_int_size(k, "lstsq", "b", b);
    py::array_t<double> x = new_result(vector ? std::vector<py::ssize_t>{n} : std::vector<py::ssize_t>{n, k});
    // numpy's residuals: those of a tall matrix only.
    const bool tall = m > n;
    py::array_t<double> residuals = new_result({tall ? k : 0});
    // Both results must be empty to skip the call: with n = 0 and m > 0, x is empty but the
    // residuals still have to be computed.
    if (x.size() == 0 && residuals.size() == 0)
        return py::make_tuple(std::move(x), std::move(residuals));
    const MatrixStrides as = matrix_strides(a);
    // A 1-D b or x is passed as a matrix of one column, so its column stride of 0 is never stepped
    // along.
    const MatrixStrides bs = vector ? MatrixStrides{element_stride(b, 0), 0} : matrix_strides(b);
    const MatrixStrides xs = vector ? MatrixStrides{element_stride(x, 0), 0} : matrix_strides(x);
    const double *const a_data = operand_data(a), *const b_data = operand_data(b);
    double *const x_data = x.mutable_data(), *const r_data = tall ? residuals.mutable_data() : nullptr;
    const int rows = static_cast<int>(m), cols = static_cast<int>(n), sides = static_cast<int>(k);
    // The leading 2.0 makes the second product a double one. For m = 4, n = 3 and one right side
    // the sum is 27 + 24 = 51.
    const double work = qr_work(1, m, n) + 2.0 * rows * cols * sides;
    check(computed(work, [&] {
        // The count is 1, so the step from one matrix to the next is 0 for each array.
        return tarnvell_lstsq(1, rows, cols, sides, a_data, 0, as.row, as.col, b_data, 0, bs.row, bs.col,
                              x_data, 0, xs.row, xs.col, r_data, 0, nullptr);
    }));
    return py::make_tuple(std::move(x), std::move(residuals));
}

} // namespace tarnvell_python
