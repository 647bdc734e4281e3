// Inversion by Gauss-Jordan elimination with partial pivoting.
#include <tarnvell/tarnvell.hpp>

#include <utility>

#include "frame/access.hpp"
#include "frame/failure.hpp"
#include "frame/messages.hpp"
#include "kernels/kernel_table.hpp"
#include "matrix/column_pointers.hpp"
#include "matrix/column_table.hpp"
#include "matrix/inversion/gauss_jordan.hpp"
#include "matrix/inversion/gauss_jordan_rows.hpp"

namespace tarnvell {

using detail::Access;

namespace {

// Small matrices: the rows way, whose table is the only storage besides the result.
Matrix invert_by_rows(int n, const double* const* operand, const kernels::KernelTable& table)
{
    inversion::RowInversion rows(n, operand);
    if (rows.run(table.small) == inversion::Outcome::zero_pivot)
        failure::raise(messages::zero_pivot);
    return Access::adopt(n, n, detail::build_columns(n, [&rows, n](int j) {
                             Vector column = Access::uninitialized(n);
                             double* x = Access::data(column);
                             for (int i = 0; i < n; ++i)
                                 x[i] = rows.inverse(i, j);
                             return new Vector(std::move(column));
                         }));
}

} // namespace

Matrix Matrix::operator~() const
{
    if (nrow != ncol)
        failure::raise(messages::rectangle_inversion);
    const detail::ColumnPointers<const double> operand(*this);
    const kernels::KernelTable& table = kernels::active_kernels();
    if (nrow <= table.small.inversion_limit)
        return invert_by_rows(nrow, operand.data(), table);
    Matrix r(nrow, nrow);
    const detail::ColumnPointers<double> result(r);
    inversion::Outcome outcome = inversion::invert_blocked(nrow, operand.data(), result.data(), table.gemm,
                                                           table.elimination, table.inversion_block_steps);
    // A non-finite pivot or multiplier: start again from the operand, the literal way.
    if (outcome == inversion::Outcome::not_finite)
        outcome = inversion::invert_literal(nrow, operand.data(), result.data());
    if (outcome == inversion::Outcome::zero_pivot)
        failure::raise(messages::zero_pivot);
    return r;
}

} // namespace tarnvell
