// Matrix-vector and matrix-matrix products. Every output element receives its
// terms in ascending order of the summed index, starting from +0.0; the kernels
// only compute many elements at once.
#include <tarnvell/tarnvell.hpp>

#include <algorithm>

#include "frame/access.hpp"
#include "frame/failure.hpp"
#include "frame/floating_point_mode.hpp"
#include "frame/messages.hpp"
#include "kernels/kernel_table.hpp"
#include "matrix/column_pointers.hpp"
#include "matrix/column_table.hpp"

namespace tarnvell {

using detail::Access;
using detail::ColumnPointers;

Vector Matrix::operator*(const Vector& v) const
{
    const detail::DefaultFloatingPointMode mode;
    if (ncol != v.size())
        failure::report(messages::matrix_vector_sizes);
    // A shorter vector limits the columns used, so nothing outside it is read.
    const int used = std::min(ncol, v.size());
    const ColumnPointers<const double> a_columns(*this);
    const kernels::KernelTable& table = kernels::active_kernels();
    if (std::max(nrow, used) <= table.settings.small_product_limit) {
        // A product with one column, written without being read first.
        Vector y = Access::uninitialized(nrow);
        const double* const v_column[] = {Access::data(v)};
        double* const y_column[] = {Access::data(y)};
        table.small_product(nrow, 1, used, a_columns.data(), v_column, y_column);
        return y;
    }
    Vector y(nrow);
    table.gemv(nrow, used, a_columns.data(), Access::data(v), Access::data(y));
    return y;
}

Matrix Matrix::operator*(const Matrix& b) const
{
    const detail::DefaultFloatingPointMode mode;
    if (ncol != b.nrow)
        failure::raise(messages::matrix_matrix_sizes);
    // The product writes every element without reading it, so the result's columns
    // skip the zeroing pass.
    Matrix c = detail::uninitialized_matrix(nrow, b.ncol);
    const ColumnPointers<const double> a_columns(*this), b_columns(b);
    const ColumnPointers<double> c_columns(c);
    const kernels::KernelTable& table = kernels::active_kernels();
    if (std::max({nrow, ncol, b.ncol}) <= table.settings.small_product_limit)
        table.small_product(nrow, b.ncol, ncol, a_columns.data(), b_columns.data(), c_columns.data());
    else
        kernels::update(table.gemm, kernels::Update::assign, nrow, b.ncol, ncol,
                        kernels::Operand::table(a_columns.data()), kernels::Operand::table(b_columns.data()),
                        kernels::Target::table(c_columns.data()));
    return c;
}

} // namespace tarnvell
