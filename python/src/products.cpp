// matmul: numpy's shapes, each product computed by the library's Matrix product.
#include <tarnvell/tarnvell.hpp>

#include <string>
#include <vector>

#include "columns.hpp"
#include "functions.hpp"
#include "operands.hpp"
#include "stack.hpp"

namespace tarnvell_python {

namespace {

// How many of the windows need a transposing copy (the others copy column by column).
int transposing_copies(const MatrixView& a, const MatrixView& b, const OutputView& c)
{
    return !a.columns_contiguous() + !b.columns_contiguous() + !c.columns_contiguous();
}

// The products c = a * b of a stack, in the orientation that copies least. A C-order
// product C = A B is, read by columns, the product C^T = B^T A^T of C-order
// operands read by columns, whose copies are all column by column; its entry (j, i)
// is the sum over k of B(k, j) * A(i, k) in ascending k from +0.0, the same numbers
// as A(i, k) * B(k, j) in the same order, so the same bits (a NaN's payload aside,
// which is no part of a result). The library's matrix-vector product sums in the
// same order as its matrix product, so a vector operand is a one-column matrix.
struct Orientation {
    bool transposed;

    MatrixView left(const MatrixView& a, const MatrixView& b) const
    {
        return transposed ? b.transposed() : a;
    }
    MatrixView right(const MatrixView& a, const MatrixView& b) const
    {
        return transposed ? a.transposed() : b;
    }
    OutputView result(const OutputView& c) const { return transposed ? c.transposed() : c; }
};

Orientation choose(const MatrixView& a, const MatrixView& b, const OutputView& c)
{
    const int direct = transposing_copies(a, b, c);
    const int transposed = transposing_copies(b.transposed(), a.transposed(), c.transposed());
    return {transposed < direct};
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

    Stack stack = broadcast(a, a_vector ? 1 : 2, b, b_vector ? 1 : 2, "matmul");
    std::vector<py::ssize_t> shape = stack.shape;
    if (!a_vector)
        shape.push_back(m);
    if (!b_vector)
        shape.push_back(n);
    py::array_t<double> result = new_result(shape);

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
    if (stack.size() == 0)
        return std::move(result);
    const Orientation way = choose(a_at(0), b_at(0), result_matrix(result, 0, m, n));
    {
        py::gil_scoped_release released;
        const MatrixView l0 = way.left(a_at(0), b_at(0)), r0 = way.right(a_at(0), b_at(0));
        tarnvell::Matrix left(static_cast<int>(l0.rows), static_cast<int>(l0.cols));
        tarnvell::Matrix right(static_cast<int>(r0.rows), static_cast<int>(r0.cols));
        // A repeated operand (a broadcast dimension) is copied once.
        std::ptrdiff_t a_done = -1, b_done = -1;
        for (std::size_t t = 0; t < stack.size(); ++t) {
            const std::ptrdiff_t a_offset = stack.first[t], b_offset = stack.second[t];
            const MatrixView av = a_at(a_offset), bv = b_at(b_offset);
            if (t == 0 || a_offset != a_done)
                copy_into(way.transposed ? av.transposed() : av, way.transposed ? right : left);
            if (t == 0 || b_offset != b_done)
                copy_into(way.transposed ? bv.transposed() : bv, way.transposed ? left : right);
            a_done = a_offset;
            b_done = b_offset;
            const tarnvell::Matrix product = left * right;
            copy_out(product, way.result(result_matrix(result, static_cast<std::ptrdiff_t>(t), m, n)));
        }
    }
    return std::move(result);
}

} // namespace tarnvell_python
