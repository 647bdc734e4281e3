// Inversion by Gauss-Jordan elimination with partial pivoting.
#include <tarnvell/tarnvell.hpp>

#include <utility>
#include <vector>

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
    if (rows.run(table.elimination.row_step) == inversion::Outcome::zero_pivot)
        failure::raise(messages::zero_pivot);
    return Access::adopt(n, n, detail::build_columns(n, [&rows, n](int j) {
                             Vector column = Access::uninitialized(n);
                             double* x = Access::data(column);
                             for (int i = 0; i < n; ++i)
                                 x[i] = rows.inverse(i, j);
                             return new Vector(std::move(column));
                         }));
}

// Reorders the columns so that column c becomes the one at placement[c], following
// each cycle of the permutation; placement is left marked (every entry negative).
void put_in_place(Vector** columns, std::vector<int>& placement)
{
    const int n = static_cast<int>(placement.size());
    for (int start = 0; start < n; ++start) {
        if (placement[static_cast<std::size_t>(start)] < 0)
            continue;
        Vector* const first = columns[start];
        int c = start;
        for (;;) {
            const int from = placement[static_cast<std::size_t>(c)];
            placement[static_cast<std::size_t>(c)] = -1;
            if (from == start) {
                columns[c] = first;
                break;
            }
            columns[c] = columns[from];
            c = from;
        }
    }
}

} // namespace

Matrix Matrix::operator~() const
{
    if (nrow != ncol)
        failure::raise(messages::rectangle_inversion);
    const detail::ColumnPointers<const double> operand(*this);
    const kernels::KernelTable& table = kernels::active_kernels();
    if (nrow <= table.settings.rows_inversion_limit)
        return invert_by_rows(nrow, operand.data(), table);
    // Both ways write every element of the result before reading it.
    const int n = nrow;
    Matrix r = detail::uninitialized_matrix(n, n);
    const detail::ColumnPointers<double> result(r);
    std::vector<int> placement(static_cast<std::size_t>(n));
    inversion::Outcome outcome =
        inversion::invert_blocked(n, operand.data(), result.data(), placement.data(), table.gemm,
                                  table.elimination, table.settings.inversion_block_steps);
    if (outcome == inversion::Outcome::inverted)
        put_in_place(Access::table(r), placement);
    // A non-finite pivot or multiplier: start again from the operand, the literal way.
    if (outcome == inversion::Outcome::not_finite)
        outcome = inversion::invert_literal(n, operand.data(), result.data());
    if (outcome == inversion::Outcome::zero_pivot)
        failure::raise(messages::zero_pivot);
    return r;
}

} // namespace tarnvell
