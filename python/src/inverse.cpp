// inv and solve: the library's inversion and its SystemEq, over stacks.
#include <tarnvell/tarnvell.hpp>

#include <string>
#include <vector>

#include "columns.hpp"
#include "frame/failure.hpp"
#include "frame/messages.hpp"
#include "functions.hpp"
#include "operand_copies.hpp"
#include "operands.hpp"
#include "results.hpp"
#include "stack.hpp"
#include <tarnvell/tarnvell.h>

namespace tarnvell_python {

namespace {

// The coefficient matrix's checks, as numpy's: at least two dimensions, square. A
// matrix that is not square fails as the library's inversion fails, for the
// module's translator to raise tarnvell.LinAlgError, even for a stack without
// matrices.
void check_square(const py::array& a, const char* function)
{
    if (a.ndim() < 2 || a.shape(a.ndim() - 2) != a.shape(a.ndim() - 1))
        tarnvell::failure::raise(tarnvell::messages::rectangle_inversion);
    check_int_size(a.shape(a.ndim() - 1), function, "a", a);
}

} // namespace

py::object inv(py::handle a_object)
{
    const py::array a = real_array(a_object, "inv", "a");
    check_square(a, "inv");
    const py::ssize_t n = a.shape(a.ndim() - 1);
    const int size = static_cast<int>(n);
    const Stack stack = stack_of(a);
    const std::vector<py::ssize_t> shape(a.shape(), a.shape() + a.ndim());
    OperandCopies copies;
    tarnvell::Matrix& copy = copies.matrix(0, size, size);
    if (stack.size() == 1) {
        const auto inverse = [&](std::size_t) {
            copy_into(matrix_at(a, 0), copy);
            return ~copy;
        };
        const auto window = [n](py::array_t<double>& result, std::size_t) {
            return result_matrix(result, 0, n, n);
        };
        return stack_results(1, shape, inverse, window);
    }
    // A stack: each inverse written by the library straight into its rows of the
    // result, which saves a result Matrix and its copy per matrix.
    py::array_t<double> result = new_result(shape);
    double* const out = result.mutable_data();
    {
        py::gil_scoped_release released;
        std::vector<double> operand(static_cast<std::size_t>(n * n));
        for (std::size_t t = 0; t < stack.size(); ++t) {
            const MatrixView v = matrix_at(a, stack.first[t]);
            for (py::ssize_t j = 0; j < n; ++j)
                for (py::ssize_t i = 0; i < n; ++i)
                    operand[static_cast<std::size_t>(i + j * n)] = v.at(i, j);
            double* const matrix = out + static_cast<std::ptrdiff_t>(t) * n * n;
            if (tarnvell_inverse_strided(size, size, operand.data(), 1, n, matrix, n, 1) == TARNVELL_SINGULAR)
                tarnvell::failure::raise(tarnvell::messages::zero_pivot);
        }
    }
    return result;
}

py::object solve(py::handle a_object, py::handle b_object)
{
    const py::array a = real_array(a_object, "solve", "a");
    const py::array b = real_array(b_object, "solve", "b");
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
    const Stack stack = broadcast(a, 2, b, vector ? 1 : 2, "solve");
    std::vector<py::ssize_t> shape = stack.shape;
    shape.push_back(n);
    if (!vector)
        shape.push_back(k);
    const auto window = [n, k](py::array_t<double>& result, std::size_t t) {
        return result_matrix(result, static_cast<std::ptrdiff_t>(t), n, k);
    };
    const int size = static_cast<int>(n);
    OperandCopies copies;
    if (vector) {
        tarnvell::SystemEq& system = copies.system(size);
        const auto solution = [&](std::size_t t) {
            copy_into(matrix_at(a, stack.first[t]), system.coefficients);
            MatrixView right = vector_as_column(b);
            right.data += stack.second[t];
            copy_into(right, system.rightSide);
            return system.SolveSystem();
        };
        return stack_results(stack.size(), shape, solution, window);
    }
    // Several right sides: the inverse times them, each column as SolveSystem computes
    // it alone (its matrix-vector product sums as the matrix product does).
    tarnvell::Matrix& coefficients = copies.matrix(0, size, size);
    tarnvell::Matrix& right = copies.matrix(1, size, static_cast<int>(k));
    const auto solution = [&](std::size_t t) {
        copy_into(matrix_at(a, stack.first[t]), coefficients);
        copy_into(matrix_at(b, stack.second[t]), right);
        return ~coefficients * right;
    };
    return stack_results(stack.size(), shape, solution, window);
}

} // namespace tarnvell_python
