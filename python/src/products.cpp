// matmul: numpy's shapes, each product computed by the library's Matrix product.
#include <tarnvell/tarnvell.hpp>

#include <string>
#include <vector>

#include "columns.hpp"
#include "functions.hpp"
#include "operand_copies.hpp"
#include "operands.hpp"
#include "results.hpp"
#include "stack.hpp"

namespace tarnvell_python {

namespace {

// How many of the windows need a transposing copy (the others copy column by column).
int transposing_copies(const MatrixView& a, const MatrixView& b, const OutputView& c)
{
    return !a.columns_contiguous() + !b.columns_contiguous() + !c.columns_contiguous();
}

void check_sizes(const py::array& a, const py::array& b, py::ssize_t m, py::ssize_t k, py::ssize_t n)
{
    check_int_size(m, "matmul", "a", a);
    check_int_size(k, "matmul", "a", a);
    check_int_size(n, "matmul", "b", b);
}

} // namespace

py::object matmul(py::handle a_object, py::handle b_object)
{
    const py::array a = real_array(a_object, "matmul", "a");
    const py::array b = real_array(b_object, "matmul", "b");
    if (a.ndim() == 0 || b.ndim() == 0)
        throw py::value_error("matmul: the operands have shapes " + shape_text(a) + " and " + shape_text(b) +
                              "; a scalar has no matrix product");
    const bool a_vector = a.ndim() == 1, b_vector = b.ndim() == 1;
    const py::ssize_t m = a_vector ? 1 : a.shape(a.ndim() - 2);
    const py::ssize_t k = a.shape(a.ndim() - 1);
    const py::ssize_t k_b = b_vector ? b.shape(0) : b.shape(b.ndim() - 2);
    const py::ssize_t n = b_vector ? 1 : b.shape(b.ndim() - 1);
    if (k != k_b)
        throw py::value_error("matmul: shapes " + shape_text(a) + " and " + shape_text(b) +
                              " do not match: " + std::to_string(k) + (a_vector ? " elements" : " columns") +
                              " against " + std::to_string(k_b) + (b_vector ? " elements" : " rows"));
    check_sizes(a, b, m, k, n);
    if (a_vector && b_vector)
        return dot(a, b);

    const Stack stack = broadcast(a, a_vector ? 1 : 2, b, b_vector ? 1 : 2, "matmul");
    std::vector<py::ssize_t> shape = stack.shape;
    if (!a_vector)
        shape.push_back(m);
    if (!b_vector)
        shape.push_back(n);

    const auto a_at = [&](std::ptrdiff_t offset) {
        MatrixView v = a_vector ? vector_as_row(a) : matrix_at(a, 0);
        v.data += offset;
        return v;
    };
    const auto b_at = [&](std::ptrdiff_t offset) {
        MatrixView v = b_vector ? vector_as_column(b) : matrix_at(b, 0);
        v.data += offset;
        return v;
    };
    // Of the two ways, the one that copies least:
    // A C-order product C = A B is, read by columns, the product C^T = B^T A^T of the
    // C-order operands read by columns, whose copies go column by column. Its entry
    // (j, i) is the sum over k of B(k, j) * A(i, k) in ascending k from +0.0: the same
    // products in the same order as A(i, k) * B(k, j), so the same bits (a NaN's payload
    // aside, which is no part of a result). The library's matrix-vector product sums in
    // the order of its matrix product, so a vector operand is a one-column matrix.
    const MatrixView a0 = a_at(0), b0 = b_at(0);
    const OutputView c0{nullptr, m, n, n * static_cast<py::ssize_t>(sizeof(double)), sizeof(double)};
    const bool transposed = transposing_copies(b0.transposed(), a0.transposed(), c0.transposed()) <
                            transposing_copies(a0, b0, c0);
    // The library computes left * right: a * b, or b^T * a^T read from the same memory.
    const MatrixView left = transposed ? b0.transposed() : a0, right = transposed ? a0.transposed() : b0;
    OperandCopies copies;
    tarnvell::Matrix& left_copy = copies.matrix(0, static_cast<int>(left.rows), static_cast<int>(left.cols));
    tarnvell::Matrix& right_copy =
        copies.matrix(1, static_cast<int>(right.rows), static_cast<int>(right.cols));
    tarnvell::Matrix& a_copy = transposed ? right_copy : left_copy;
    tarnvell::Matrix& b_copy = transposed ? left_copy : right_copy;
    // A repeated operand (a broadcast dimension) is copied once.
    std::ptrdiff_t a_done = 0, b_done = 0;
    const auto product = [&](std::size_t t) {
        const std::ptrdiff_t a_offset = stack.first[t], b_offset = stack.second[t];
        if (t == 0 || a_offset != a_done) {
            const MatrixView v = a_at(a_offset);
            copy_into(transposed ? v.transposed() : v, a_copy);
        }
        if (t == 0 || b_offset != b_done) {
            const MatrixView v = b_at(b_offset);
            copy_into(transposed ? v.transposed() : v, b_copy);
        }
        a_done = a_offset;
        b_done = b_offset;
        return left_copy * right_copy;
    };
    const auto window = [&](py::array_t<double>& result, std::size_t t) {
        const OutputView c = result_matrix(result, static_cast<std::ptrdiff_t>(t), m, n);
        return transposed ? c.transposed() : c;
    };
    return stack_results(stack.size(), shape, product, window);
}

} // namespace tarnvell_python
