/*
 * Checks the operands of a x = b and gathers what a batched solve needs: the broadcast stack,
 * sizes, strides and the shape of x. The caller makes an array of x_shape and passes it to
 * add_result, which must happen before x's strides are used.
 */
#include "systems.hpp"

#include <string>

#include "operands.hpp"

namespace tarnvell_python {

void Systems::add_result(const py::array& x_array)
{
    stack.add(x_array, vector ? 1 : 2);
    x = vector ? MatrixStrides{element_stride(x_array, x_array.ndim() - 1), 0} : matrix_strides(x_array);
}

Systems systems(const py::array& a, const py::array& b, const char* function)
{
    check_square(a, function);
    const py::ssize_t n = a.shape(a.ndim() - 1);
    if (b.ndim() == 0)
        throw py::value_error(std::string(function) +
                              ": b has shape (); the right side is a vector or a stack of matrices");
    const bool vector = b.ndim() == 1;
    const py::ssize_t rows = b.shape(vector ? 0 : b.ndim() - 2);
    const py::ssize_t k = vector ? 1 : b.shape(b.ndim() - 1);
    if (rows != n)
        throw py::value_error(std::string(function) + ": shapes " + shape_text(a) + " and " + shape_text(b) +
                              " do not match: " + std::to_string(n) + " equations against " +
                              std::to_string(rows) + " right-side rows");
    check_int_size(k, function, "b", b);
    Stack stack = broadcast(a, 2, b, vector ? 1 : 2, function);
    // For a of shape (5, 1, 3, 3) and b of shape (4, 3, 2), the stack is (5, 4) and x_shape is (5,
    // 4, 3, 2).
    std::vector<py::ssize_t> x_shape = stack.shape;
    x_shape.push_back(n);
    if (!vector)
        x_shape.push_back(k);
    const MatrixStrides bs = vector ? MatrixStrides{element_stride(b, 0), 0} : matrix_strides(b);
    // The empty braces are x's strides, zero until add_result sets them.
    return {std::move(stack),  static_cast<int>(n), static_cast<int>(k), vector, matrix_strides(a), bs, {},
            std::move(x_shape)};
}

} // namespace tarnvell_python
