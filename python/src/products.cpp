// matmul and dot: numpy's shapes, each product the C interface's batched product.
#include <tarnvell/tarnvell.h>

#include <algorithm>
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

// numpy.matmul's product of the operands, `function` naming the caller in errors.
py::object product(const py::array& a, const py::array& b, py::handle out, const char* function)
{
    if (a.ndim() == 0 || b.ndim() == 0)
        throw py::value_error(std::string(function) + ": the operands have shapes " + shape_text(a) +
                              " and " + shape_text(b) + "; a scalar has no matrix product");
    // A 1-D a counts as a 1 x k matrix and a 1-D b as a k x 1 one. Shapes (5, 2, 3) and (3,) give
    // m = 2, k = 3, k_b = 3 and n = 1.
    const bool a_vector = a.ndim() == 1, b_vector = b.ndim() == 1;
    const py::ssize_t m = a_vector ? 1 : a.shape(a.ndim() - 2);
    const py::ssize_t k = a.shape(a.ndim() - 1);
    const py::ssize_t k_b = b_vector ? b.shape(0) : b.shape(b.ndim() - 2);
    const py::ssize_t n = b_vector ? 1 : b.shape(b.ndim() - 1);
    if (k != k_b)
        throw py::value_error(std::string(function) + ": shapes " + shape_text(a) + " and " + shape_text(b) +
                              " do not match: " + std::to_string(k) + (a_vector ? " elements" : " columns") +
                              " against " + std::to_string(k_b) + (b_vector ? " elements" : " rows"));
    check_int_size(m, function, "a", a);
    check_int_size(k, function, "a", a);
    check_int_size(n, function, "b", b);
    // Two vectors give a single number and have no stack; past this line at least one operand is a
    // matrix. Their lengths have been compared above.
    if (a_vector && b_vector)
        return vector_dot(a, b, out, function);

    // Only the dimensions before each operand's own one or two are broadcast together.
    Stack stack = broadcast(a, a_vector ? 1 : 2, b, b_vector ? 1 : 2, function);
    // The stack's shape, then a's rows and b's columns, each left out for a vector: (5, 2, 3) by
    // (3,) gives (5, 2).
    std::vector<py::ssize_t> shape = stack.shape;
    if (!a_vector)
        shape.push_back(m);
    if (!b_vector)
        shape.push_back(n);
    Result result(out, shape, function, {&a, &b});
    const py::array_t<double>& c = result.array();
    // Empty when m, n or the stack is. An inner size of 0 is another case: (2, 0) by (0, 3) has
    // six elements, which the library must still write.
    if (c.size() == 0)
        return result.finish();
    // The sum is 2 for a matrix product and 1 when one operand is a vector, the dimensions of c
    // that belong to each product.
    stack.add(c, !a_vector + !b_vector);
    // A vector on the left is the one-row matrix, on the right the one-column matrix,
    // and the result's vector the same.
    const py::ssize_t a_dims = a.ndim(), b_dims = b.ndim(), c_dims = c.ndim();
    const std::ptrdiff_t a_row = a_vector ? 0 : element_stride(a, a_dims - 2);
    const std::ptrdiff_t a_col = element_stride(a, a_dims - 1);
    // A 1-D b is a column, so its only dimension steps from row to row.
    const std::ptrdiff_t b_row = element_stride(b, b_vector ? 0 : b_dims - 2);
    const std::ptrdiff_t b_col = b_vector ? 0 : element_stride(b, b_dims - 1);
    // With b a vector, c's last dimension runs over the rows; otherwise that is the last but one
    // and the last runs over the columns.
    const std::ptrdiff_t c_row = a_vector ? 0 : element_stride(c, b_vector ? c_dims - 1 : c_dims - 2);
    const std::ptrdiff_t c_col = b_vector ? 0 : element_stride(c, c_dims - 1);
    const double *const a_data = operand_data(a), *const b_data = operand_data(b);
    double* const c_data = result.data();
    // check_int_size has bounded all three, so these casts keep their values.
    const int rows = static_cast<int>(m), inner = static_cast<int>(k), cols = static_cast<int>(n);
    // Without terms each element is still written (+0.0).
    const double work = static_cast<double>(stack.count()) * rows * cols * std::max(inner, 1);
    check(computed(work, [&] {
        return for_each_run(stack, [&](const Run& run) {
            return tarnvell_multiply_many_strided(run.count, rows, inner, cols, a_data + run.offset[0],
                                                  run.step[0], a_row, a_col, b_data + run.offset[1],
                                                  run.step[1], b_row, b_col, c_data + run.offset[2],
                                                  run.step[2], c_row, c_col);
        });
    }));
    return result.finish();
}

} // namespace

py::object matmul(py::handle a_object, py::handle b_object, py::handle out)
{
    return product(operand_array(a_object, "matmul", "a"), operand_array(b_object, "matmul", "b"), out,
                   "matmul");
}

// For 1-D and 2-D operands numpy's dot and matmul agree, so both go through product.
py::object dot(py::handle a_object, py::handle b_object, py::handle out)
{
    const py::array a = operand_array(a_object, "dot", "a"), b = operand_array(b_object, "dot", "b");
    // Beyond two dimensions numpy.dot pairs every matrix of a with every one of b instead of
    // broadcasting, which product does not do; scalars are refused here too.
    for (const py::array* operand : {&a, &b})
        if (operand->ndim() != 1 && operand->ndim() != 2)
            throw py::value_error("dot: the operands have shapes " + shape_text(a) + " and " + shape_text(b) +
                                  "; tarnvell's dot takes 1-D and 2-D arrays (stacks: tarnvell.matmul)");
    return product(a, b, out, "dot");
}

} // namespace tarnvell_python
