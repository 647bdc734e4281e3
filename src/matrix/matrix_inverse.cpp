// Inversion by Gauss-Jordan elimination with partial pivoting.
#include <tarnvell/tarnvell.hpp>

#include <cstddef>
#include <vector>

#include "frame/access.hpp"
#include "frame/failure.hpp"
#include "frame/floating_point_mode.hpp"
#include "frame/messages.hpp"
#include "kernels/kernel_table.hpp"
#include "matrix/column_pointers.hpp"
#include "matrix/column_table.hpp"
#include "matrix/inverse_into.hpp"
#include "matrix/inversion/gauss_jordan.hpp"
#include "matrix/inversion/gauss_jordan_rows.hpp"

namespace tarnvell {

using detail::Access;

namespace {

// Small matrices go the rows way, whose table is the only storage besides the
// result.
bool by_rows(int n, const kernels::KernelTable& table) { return n <= table.settings.rows_inversion_limit; }

// Runs the rows way's table; raises at a zero pivot.
void run_by_rows(inversion::RowInversion& rows, const kernels::KernelTable& table)
{
    if (rows.run(table.elimination.row_step) == inversion::Outcome::zero_pivot)
        failure::raise(messages::zero_pivot);
}

// Element (i, j) of the rows way's inverse to result[j][i * step].
void write_inverse(const inversion::RowInversion& rows, int n, double* const* result, std::ptrdiff_t step)
{
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            result[j][i * step] = rows.inverse(i, j);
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

// Larger matrices: the blocked way, the literal one where it declines.
Matrix invert_blocked(int n, const double* const* operand, const kernels::KernelTable& table)
{
    // Both ways write every element of the result before reading it.
    Matrix r = detail::uninitialized_matrix(n, n);
    const detail::ColumnPointers<double> result(r);
    std::vector<int> placement(static_cast<std::size_t>(n));
    inversion::Outcome outcome =
        inversion::invert_blocked(n, operand, result.data(), placement.data(), table.gemm, table.elimination,
                                  table.settings.inversion_block_steps);
    if (outcome == inversion::Outcome::inverted)
        put_in_place(Access::table(r), placement);
    // A non-finite pivot or multiplier: start again from the operand, the literal way.
    if (outcome == inversion::Outcome::not_finite)
        outcome = inversion::invert_literal(n, operand, result.data());
    if (outcome == inversion::Outcome::zero_pivot)
        failure::raise(messages::zero_pivot);
    return r;
}

} // namespace

Matrix Matrix::operator~() const
{
    const detail::DefaultFloatingPointMode mode;
    if (nrow != ncol)
        failure::raise(messages::rectangle_inversion);
    const detail::ColumnPointers<const double> operand(*this);
    const kernels::KernelTable& table = kernels::active_kernels();
    if (!by_rows(nrow, table))
        return invert_blocked(nrow, operand.data(), table);
    inversion::RowInversion rows(nrow, operand.data());
    run_by_rows(rows, table);
    Matrix r = detail::uninitialized_matrix(nrow, nrow);
    const detail::ColumnPointers<double> result(r);
    write_inverse(rows, nrow, result.data(), 1);
    return r;
}

void detail::invert_into(int rows, int cols, const double* const* operand, double* const* result,
                         std::ptrdiff_t step)
{
    const detail::DefaultFloatingPointMode mode;
    if (rows != cols)
        failure::raise(messages::rectangle_inversion);
    const kernels::KernelTable& table = kernels::active_kernels();
    if (by_rows(rows, table)) {
        inversion::RowInversion inversion(rows, operand);
        run_by_rows(inversion, table);
        write_inverse(inversion, rows, result, step);
        return;
    }
    const Matrix r = invert_blocked(rows, operand, table);
    for (int j = 0; j < rows; ++j) {
        const double* column = Access::column(r, j);
        for (int i = 0; i < rows; ++i)
            result[j][i * step] = column[i];
    }
}

} // namespace tarnvell
