// inv and solve: the C interface's batched inverses and solutions, over stacks.
#include <tarnvell/tarnvell.h>

#include <string>
#include <vector>

#include "functions.hpp"
#include "gil.hpp"
#include "operands.hpp"
#include "result.hpp"
#include "stack.hpp"
#include "status.hpp"

namespace tarnvell_python {

namespace {

// The coefficient matrix's checks, as numpy's: at least two dimensions, square. A
// matrix that is not square raises the library's LinAlgError, even for a stack
// without matrices.
void check_square(const py::array& a, const char* function)
{
    if (a.ndim() < 2 || a.shape(a.ndim() - 2) != a.shape(a.ndim() - 1))
        raise_status(TARNVELL_NOT_SQUARE);
    check_int_size(a.shape(a.ndim() - 1), function, "a", a);
}

// The strides in doubles of the matrix of an array's last two dimensions.
struct MatrixStrides {
    std::ptrdiff_t row, col;
};

MatrixStrides matrix_strides(const py::array& a)
{
    return {element_stride(a, a.ndim() - 2), element_stride(a, a.ndim() - 1)};
}

} // namespace

py::object inv(py::handle a_object, py::handle out)
{
    const py::array a = operand_array(a_object, "inv", "a");
    check_square(a, "inv");
    const int n = static_cast<int>(a.shape(a.ndim() - 1));
    Result result(out, std::vector<py::ssize_t>(a.shape(), a.shape() + a.ndim()), "inv", {&a});
    const py::array_t<double>& r = result.array();
    if (r.size() == 0)
        return result.finish();
    Stack stack = stack_of(a);
    stack.add(r, 2);
    const MatrixStrides as = matrix_strides(a), rs = matrix_strides(r);
    const double* const a_data = operand_data(a);
    double* const r_data = result.data();
    const double work = static_cast<double>(stack.count()) * n * n * n;
    check(computed(work, [&] {
        return for_each_run(stack, [&](const Run& run) {
            return tarnvell_inverse_many_strided(run.count, n, a_data + run.offset[0], run.step[0], as.row,
                                                 as.col, r_data + run.offset[1], run.step[1], rs.row, rs.col,
                                                 nullptr);
        });
    }));
    return result.finish();
}

py::object solve(py::handle a_object, py::handle b_object, py::handle out)
{
    const py::array a = operand_array(a_object, "solve", "a");
    const py::array b = operand_array(b_object, "solve", "b");
    check_square(a, "solve");
    const py::ssize_t n = a.shape(a.ndim() - 1);
    if (b.ndim() == 0)
        throw py::value_error("solve: b has shape (); the right side is a vector or a stack of matrices");
    const bool vector = b.ndim() == 1;
    const py::ssize_t rows = b.shape(vector ? 0 : b.ndim() - 2);
    const py::ssize_t k = vector ? 1 : b.shape(b.ndim() - 1);
    if (rows != n)
        throw py::value_error("solve: shapes " + shape_text(a) + " and " + shape_text(b) +
                              " do not match: " + std::to_string(n) + " equations against " +
                              std::to_string(rows) + " right-side rows");
    check_int_size(k, "solve", "b", b);
    Stack stack = broadcast(a, 2, b, vector ? 1 : 2, "solve");
    std::vector<py::ssize_t> shape = stack.shape;
    shape.push_back(n);
    if (!vector)
        shape.push_back(k);
    Result result(out, shape, "solve", {&a, &b});
    const py::array_t<double>& x = result.array();
    if (x.size() == 0)
        return result.finish();
    stack.add(x, vector ? 1 : 2);
    // A vector is the one-column matrix.
    const MatrixStrides as = matrix_strides(a);
    const MatrixStrides bs = vector ? MatrixStrides{element_stride(b, 0), 0} : matrix_strides(b);
    const MatrixStrides xs = vector ? MatrixStrides{element_stride(x, x.ndim() - 1), 0} : matrix_strides(x);
    const double *const a_data = operand_data(a), *const b_data = operand_data(b);
    double* const x_data = result.data();
    const int size = static_cast<int>(n), columns = static_cast<int>(k);
    const double work = static_cast<double>(stack.count()) * size * size * (size + columns);
    check(computed(work, [&] {
        return for_each_run(stack, [&](const Run& run) {
            return tarnvell_solve_many_strided(run.count, size, columns, a_data + run.offset[0], run.step[0],
                                               as.row, as.col, b_data + run.offset[1], run.step[1], bs.row,
                                               bs.col, x_data + run.offset[2], run.step[2], xs.row, xs.col,
                                               nullptr);
        });
    }));
    return result.finish();
}

} // namespace tarnvell_python
