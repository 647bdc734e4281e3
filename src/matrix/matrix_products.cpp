// Matrix-vector and matrix-matrix products: the operations layer's, over the
// matrices' columns. Every output element receives its terms in ascending order
// of the summed index, starting from +0.0.
#include <tarnvell/tarnvell.hpp>

#include <algorithm>

#include "frame/access.hpp"
#include "frame/failure.hpp"
#include "frame/messages.hpp"
#include "frame/outcomes.hpp"
#include "matrix/column_pointers.hpp"
#include "matrix/column_table.hpp"
#include "operations/products.hpp"

namespace tarnvell {

using detail::Access;
using detail::ColumnPointers;
using operations::Input;
using operations::Output;

Vector Matrix::operator*(const Vector& v) const
{
    if (ncol != v.size())
        failure::report(messages::matrix_vector_sizes);
    // A shorter vector limits the columns used, so nothing outside it is read.
    const int used = std::min(ncol, v.size());
    // The product writes every element without reading it first.
    Vector y = Access::uninitialized(nrow);
    const ColumnPointers<const double> a_columns(*this);
    failure::raise_unless_ok(operations::multiply_vector(
        Input::table(nrow, used, a_columns.data()), {used, Access::data(v), 1}, {nrow, Access::data(y), 1}));
    return y;
}

Matrix Matrix::operator*(const Matrix& b) const
{
    if (ncol != b.nrow)
        failure::raise(messages::matrix_matrix_sizes);
    Matrix c = detail::uninitialized_matrix(nrow, b.ncol);
    const ColumnPointers<const double> a_columns(*this), b_columns(b);
    const ColumnPointers<double> c_columns(c);
    failure::raise_unless_ok(operations::multiply(Input::table(nrow, ncol, a_columns.data()),
                                                  Input::table(b.nrow, b.ncol, b_columns.data()),
                                                  Output::table(nrow, b.ncol, c_columns.data())));
    return c;
}

} // namespace tarnvell
