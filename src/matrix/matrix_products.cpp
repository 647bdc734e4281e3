// Matrix-vector and matrix-matrix products. Every output element receives its
// terms in ascending order of the summed index, starting from +0.0; the kernels
// only compute many elements at once.
#include <tarnvell/tarnvell.hpp>

#include <algorithm>

#include "frame/access.hpp"
#include "frame/failure.hpp"
#include "frame/messages.hpp"
#include "kernels/gemm.hpp"
#include "kernels/kernel_table.hpp"
#include "matrix/column_pointers.hpp"
#include "matrix/column_table.hpp"

namespace tarnvell {

using detail::Access;

Vector Matrix::operator*(const Vector& v) const
{
    if (ncol != v.size())
        failure::report(messages::matrix_vector_sizes);
    // A shorter vector limits the columns used, so nothing outside it is read.
    const int used = std::min(ncol, v.size());
    Vector y(nrow);
    const std::vector<const double*> a_columns = detail::column_pointers(*this);
    kernels::active_kernels().gemv(nrow, used, a_columns.data(), Access::data(v), Access::data(y));
    return y;
}

Matrix Matrix::operator*(const Matrix& b) const
{
    if (ncol != b.nrow)
        failure::raise(messages::matrix_matrix_sizes);
    // The assignment writes every element without reading it, so the result's
    // columns skip the zeroing pass.
    const int rows = nrow;
    Matrix c = Access::adopt(rows, b.ncol, detail::build_columns(b.ncol, [rows](int) {
                                 return new Vector(Access::uninitialized(rows));
                             }));
    const std::vector<const double*> a_columns = detail::column_pointers(*this),
                                     b_columns = detail::column_pointers(b);
    const std::vector<double*> c_columns = detail::column_pointers(c);
    kernels::update(kernels::Update::assign, nrow, b.ncol, ncol, kernels::Operand::table(a_columns.data()),
                    kernels::Operand::table(b_columns.data()), kernels::Target::table(c_columns.data()));
    return c;
}

} // namespace tarnvell
