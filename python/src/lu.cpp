// solve, det, slogdet, lu_factor and lu_solve: the C interface's LU factorization
// with partial pivoting, over stacks.
#include <tarnvell/tarnvell.h>

#include <cstdint>
#include <string>
#include <vector>

#include "batches.hpp"
#include "factorizations.hpp"
#include "gil.hpp"
#include "matrices.hpp"
#include "operands.hpp"
#include "result.hpp"
#include "stack.hpp"
#include "status.hpp"
#include "systems.hpp"

namespace tarnvell_python {

namespace {

// The multiply-adds of factoring count n x n matrices.
double factoring_work(py::ssize_t count, int n) { return static_cast<double>(count) * n * n * n / 3; }

// The result of a stack, or for a single matrix (a stack of no dimensions) the
// 0-d result's numpy scalar, as numpy.linalg.det gives them.
py::object scalar_for_one_matrix(const Stack& stack, const py::array& result)
{
    // Indexing a 0-d array with the empty tuple makes numpy return its element as a scalar. A
    // stack of one matrix, shape (1, n, n), has one dimension and keeps its array of shape (1,).
    if (stack.shape.empty())
        return result.attr("__getitem__")(py::tuple());
    return result;
}

// The pivots of lu_solve: integers of the shape lu's stack and size give, each a
// row of the matrix, as int32 in C order.
py::array_t<std::int32_t> pivot_operand(py::handle object, const py::array& lu)
{
    // An array is taken as it is, anything else (a list, say) is converted by numpy, which picks
    // the dtype checked next.
    const py::array given = py::isinstance<py::array>(object)
                                ? py::reinterpret_borrow<py::array>(object)
                                : py::array(py::reinterpret_borrow<py::object>(object));
    // The conversions below use forcecast, which would quietly cut a float pivot such as 1.7 to 1,
    // so the kind is checked on the array as given. Booleans (kind 'b') are refused too.
    const char kind = given.dtype().kind();
    if (kind != 'i' && kind != 'u')
        throw py::type_error("lu_solve: piv has dtype " + py::str(given.dtype()).cast<std::string>() +
                             "; the pivots are integers");
    // One pivot for each row of each matrix: an lu of shape (5, 3, 3) wants (5, 3). The pivots are
    // not broadcast against lu.
    const std::vector<py::ssize_t> want(lu.shape(), lu.shape() + lu.ndim() - 1);
    if (std::vector<py::ssize_t>(given.shape(), given.shape() + given.ndim()) != want)
        throw py::value_error("lu_solve: piv has shape " + shape_text(given) + " for lu of shape " +
                              shape_text(lu) + "; it must be lu's shape without its last dimension");
    // Widened to 64 bits before the range check: narrowed first, a pivot of 2^32 would wrap to 0
    // and pass. An unsigned value of 2^63 or more turns negative here and is refused by the p[i] <
    // 0 test.
    const auto wide = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>::ensure(given);
    const py::ssize_t n = lu.shape(lu.ndim() - 1);
    const std::int64_t* const p = wide.data();
    // The values come from the caller and serve as row indices, so each one is checked, over all
    // the matrices, before the library gets them. For n = 3 only 0, 1 and 2 pass.
    for (py::ssize_t i = 0; i < wide.size(); ++i)
        if (p[i] < 0 || p[i] >= n)
            throw py::value_error("lu_solve: piv holds " + std::to_string(p[i]) +
                                  ", not a row of lu's matrices (0 to " + std::to_string(n - 1) + ")");
    // Narrowed only once the range is known. The C order matters to lu_solve: it passes the
    // library the step from one matrix's pivots to the next but no stride within them, so a
    // matrix's pivots must lie side by side.
    return py::array_t<std::int32_t, py::array::c_style | py::array::forcecast>::ensure(wide);
}

} // namespace

// Factors each matrix and solves for its k right sides in one library call, keeping no factors;
// lu_factor and lu_solve split the two for a matrix used again.
py::object solve(py::handle a_object, py::handle b_object, py::handle out)
{
    const py::array a = operand_array(a_object, "solve", "a");
    const py::array b = operand_array(b_object, "solve", "b");
    Systems s = systems(a, b, "solve");
    Result result(out, s.x_shape, "solve", {&a, &b});
    if (result.array().size() == 0)
        return result.finish();
    // Makes x operand 2 of the stack, behind a (0) and b (1); the runs below index offset and step
    // in that order.
    s.add_result(result.array());
    const double *const a_data = operand_data(a), *const b_data = operand_data(b);
    double* const x_data = result.data();
    // The factoring's n^3 / 3 plus n^2 for each right side: n = 30 and k = 1 give 9000 + 900 =
    // 9900, under the GIL threshold, while n = 60 and k = 1 give 72000 + 3600 = 75600, over it.
    const double work =
        factoring_work(s.stack.count(), s.n) + static_cast<double>(s.stack.count()) * s.n * s.n * s.k;
    // Each run hands the library a slot for the matrix that failed, and check gets the stack as
    // well as the status, so that the error can name that matrix by its place in the stack. check
    // runs after computed has returned, with the GIL held again, as raising a Python exception
    // needs.
    check(computed(work,
                   [&] {
                       return for_each_run_noting_failure(s.stack, [&](const Run& run, int* failed) {
                           return tarnvell_solve_lu(run.count, s.n, s.n, s.k, a_data + run.offset[0],
                                                    run.step[0], s.a.row, s.a.col, b_data + run.offset[1],
                                                    run.step[1], s.b.row, s.b.col, x_data + run.offset[2],
                                                    run.step[2], s.x.row, s.x.col, failed);
                       });
                   }),
          s.stack);
    return result.finish();
}

// Gives one number for each matrix. The library call has no slot for a failed matrix, unlike
// solve's: a singular matrix still has a determinant, 0.
py::object det(py::handle a_object)
{
    const py::array a = operand_array(a_object, "det", "a");
    check_square(a, "det");
    const int n = static_cast<int>(a.shape(a.ndim() - 1));
    Stack stack = stack_of(a);
    py::array_t<double> d = new_result(stack.shape);
    // The result has no matrix dimensions of its own, only the stack's, hence the 0.
    stack.add(d, 0);
    // d is empty only when the stack holds no matrices. A single 0 x 0 matrix has a d of one
    // element, so it does reach the library, with n = 0.
    if (d.size() > 0) {
        const MatrixStrides as = matrix_strides(a);
        const double* const a_data = operand_data(a);
        double* const d_data = d.mutable_data();
        check(computed(factoring_work(stack.count(), n), [&] {
            return for_each_run(stack, [&](const Run& run) {
                return tarnvell_det(run.count, n, n, a_data + run.offset[0], run.step[0], as.row, as.col,
                                    d_data + run.offset[1], run.step[1]);
            });
        }));
    }
    return scalar_for_one_matrix(stack, d);
}

// Follows det's path but fills two arrays in one pass, the sign and the logarithm of the absolute
// value, which stays finite where the determinant itself would overflow or underflow a double.
py::tuple slogdet(py::handle a_object)
{
    const py::array a = operand_array(a_object, "slogdet", "a");
    check_square(a, "slogdet");
    const int n = static_cast<int>(a.shape(a.ndim() - 1));
    Stack stack = stack_of(a);
    py::array_t<double> sign = new_result(stack.shape), logabsdet = new_result(stack.shape);
    // Both results have one layout: the sign's steps are the logarithm's.
    stack.add(sign, 0);
    if (sign.size() > 0) {
        const MatrixStrides as = matrix_strides(a);
        const double* const a_data = operand_data(a);
        double *const sign_data = sign.mutable_data(), *const log_data = logabsdet.mutable_data();
        check(computed(factoring_work(stack.count(), n), [&] {
            return for_each_run(stack, [&](const Run& run) {
                return tarnvell_slogdet(run.count, n, n, a_data + run.offset[0], run.step[0], as.row, as.col,
                                        sign_data + run.offset[1], log_data + run.offset[1], run.step[1]);
            });
        }));
    }
    return py::make_tuple(scalar_for_one_matrix(stack, sign), scalar_for_one_matrix(stack, logabsdet));
}

// Returns the packed factors in a's shape and the pivots in that shape without its last dimension:
// (5, 3, 3) gives (5, 3, 3) and (5, 3). a itself is only read. The pair is what lu_solve takes.
py::tuple lu_factor(py::handle a_object)
{
    const py::array a = operand_array(a_object, "lu_factor", "a");
    check_square(a, "lu_factor");
    const int n = static_cast<int>(a.shape(a.ndim() - 1));
    py::array_t<double> lu = new_result(std::vector<py::ssize_t>(a.shape(), a.shape() + a.ndim()));
    py::array_t<std::int32_t> piv(std::vector<py::ssize_t>(a.shape(), a.shape() + a.ndim() - 1));
    if (lu.size() > 0) {
        Stack stack = stack_of(a);
        stack.add(lu, 2);
        // The element size makes the pivots' offsets and steps count int32s, as piv_data's
        // arithmetic does. For n = 3 consecutive matrices' pivots lie 12 bytes apart, a step of 3.
        stack.add(piv, 1, sizeof(std::int32_t));
        const MatrixStrides as = matrix_strides(a), lus = matrix_strides(lu);
        const double* const a_data = operand_data(a);
        double* const lu_data = lu.mutable_data();
        std::int32_t* const piv_data = piv.mutable_data();
        check(computed(factoring_work(stack.count(), n), [&] {
            return for_each_run(stack, [&](const Run& run) {
                return tarnvell_lu_factor(run.count, n, n, a_data + run.offset[0], run.step[0], as.row,
                                          as.col, lu_data + run.offset[1], run.step[1], lus.row, lus.col,
                                          piv_data + run.offset[2], run.step[2]);
            });
        }));
    }
    return py::make_tuple(std::move(lu), std::move(piv));
}

// Solves from factors already made, so a matrix costs n^2 for each right side and no n^3 term. `b`
// is matched to lu as solve matches it to a.
py::object lu_solve(py::handle lu_object, py::handle piv_object, py::handle b_object)
{
    const py::array lu = operand_array(lu_object, "lu_solve", "lu");
    const py::array b = operand_array(b_object, "lu_solve", "b");
    Systems s = systems(lu, b, "lu_solve");
    // Comes before the return for an empty x, so pivots of a wrong dtype or shape raise even when
    // there is nothing to solve.
    const py::array_t<std::int32_t> piv = pivot_operand(piv_object, lu);
    py::array_t<double> x = new_result(s.x_shape);
    if (x.size() == 0)
        return std::move(x);
    s.add_result(x);
    // Must follow add_result: x is then operand 2, as in solve, and the pivots operand 3, the
    // indices used in the call below.
    s.stack.add(piv, 1, sizeof(std::int32_t));
    const double *const lu_data = operand_data(lu), *const b_data = operand_data(b);
    const std::int32_t* const piv_data = piv.data();
    double* const x_data = x.mutable_data();
    // With n = 100, one right side is 10000 multiply-adds and keeps the GIL; four are 40000 and
    // release it.
    const double work = static_cast<double>(s.stack.count()) * s.n * s.n * s.k;
    check(computed(work,
                   [&] {
                       return for_each_run_noting_failure(s.stack, [&](const Run& run, int* failed) {
                           return tarnvell_lu_solve(run.count, s.n, s.k, lu_data + run.offset[0], run.step[0],
                                                    s.a.row, s.a.col, piv_data + run.offset[3], run.step[3],
                                                    b_data + run.offset[1], run.step[1], s.b.row, s.b.col,
                                                    x_data + run.offset[2], run.step[2], s.x.row, s.x.col,
                                                    failed);
                       });
                   }),
          s.stack);
    return std::move(x);
}

} // namespace tarnvell_python
