/*
 * Inverts a matrix on one row-major table that holds W and R side by side, so a row operation runs
 * along contiguous memory. The constructor lays the table out, run reduces it in place, and
 * multiply reads the right half, which is the inverse only after run has returned inverted.
 */
#include "operations/inversion/gauss_jordan_rows.hpp"

#include <algorithm>

#include "kernels/column_elimination.hpp"

namespace tarnvell {
namespace inversion {

namespace {

std::ptrdiff_t padded(std::ptrdiff_t length)
{
    // Rounds up: with an alignment of 8, a length of 10 gives 17 / 8 * 8 = 16.
    return (length + kernels::row_alignment - 1) / kernels::row_alignment * kernels::row_alignment;
}

} // namespace

RowInversion::RowInversion(const operations::Input& operand)
    : n(operand.rows), stride(padded(2 * n)),
      heap(n * stride > inline_doubles ? new double[static_cast<std::size_t>(n * stride)] : nullptr),
      table(heap ? heap.get() : local.data())
{
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        double* row = table + i * stride;
        for (std::ptrdiff_t j = 0; j < n; ++j)
            row[j] = operand(i, j);
        // R's row of the identity and the padding, which the steps fill with values
        // nothing reads.
        std::fill(row + n, row + stride, 0.0);
        row[n + i] = 1.0;
    }
}

Outcome RowInversion::run(decltype(kernels::EliminationKernels::row_step) row_step)
{
    double* const rows = table;
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        const std::ptrdiff_t p = kernels::pivot_row(rows + k, k, n, stride);
        // Entries left of column k stay unswapped, as later pivot searches and swaps start further
        // right.
        if (p != k)
            std::swap_ranges(rows + k * stride + k, rows + (k + 1) * stride, rows + p * stride + k);
        const double d = rows[k * stride + k];
        if (d == 0.0)
            return Outcome::zero_pivot;
        row_step(rows, n, stride, k, k + 1, d);
    }
    return Outcome::inverted;
}

void RowInversion::multiply(const operations::InputVector& b, const operations::OutputVector& x) const
{
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const double* row = table + i * stride + n;
        double s = 0.0;
        // Adding in ascending j from 0.0 fixes the rounding of the sum.
        for (std::ptrdiff_t j = 0; j < b.size; ++j)
            s = row[j] * b[j] + s;
        x[i] = s;
    }
}

} // namespace inversion
} // namespace tarnvell
