#include "operations/matrix_inversion.hpp"

#include <algorithm>
#include <utility>

#include "operations/inversion/gauss_jordan.hpp"
#include "operations/inversion/gauss_jordan_rows.hpp"

namespace tarnvell {
namespace operations {

namespace {

constexpr Index line = 8; // doubles in a cache line

Index on_lines(Index doubles) { return (doubles + line - 1) / line * line; }

// Copies the n x n matrix from into the column-major block to, or the column-major
// block from into to, in square tiles: a row-major side is then read or written a
// few cache lines at a time rather than one element per line.
void copy_tiled(Index n, const Input& from, const Output& to)
{
    constexpr Index tile = 32;
    for (Index j0 = 0; j0 < n; j0 += tile)
        for (Index i0 = 0; i0 < n; i0 += tile) {
            const Index i1 = std::min(n, i0 + tile), j1 = std::min(n, j0 + tile);
            for (Index j = j0; j < j1; ++j) {
                const double* source = from.column(j);
                double* target = to.column(j);
                const Index from_step = from.columns ? 1 : from.row_stride,
                            to_step = to.columns ? 1 : to.row_stride;
                for (Index i = i0; i < i1; ++i)
                    target[i * to_step] = source[i * from_step];
            }
        }
}

// Transposes the dense n x n block in place, tile by tile: each pair of tiles
// across the diagonal swapped element by element, as few cache lines at a time as
// the copy above.
void transpose_in_place(Index n, double* m)
{
    constexpr Index tile = 32;
    for (Index j0 = 0; j0 < n; j0 += tile)
        for (Index i0 = j0; i0 < n; i0 += tile) {
            const Index i1 = std::min(n, i0 + tile), j1 = std::min(n, j0 + tile);
            for (Index j = j0; j < j1; ++j)
                for (Index i = std::max(i0, j + 1); i < i1; ++i)
                    std::swap(m[i + j * n], m[j + i * n]);
        }
}

} // namespace

MatrixInversion::MatrixInversion(const Input& a, const Output& r, Index extra)
    : table(kernels::active_kernels()), n(a.rows), by_rows(n <= table.settings.rows_inversion_limit),
      operand_columns(by_rows || a.columns ? 0 : n), result_columns(by_rows || r.columns ? 0 : n)
{
    if (by_rows)
        return;
    copy_operand = !a.columns_contiguous();
    transpose_result = !r.columns && n > 1 && r.row_stride == n && r.col_stride == 1;
    copy_result = !r.columns_contiguous() && !transpose_result;
    const int size = static_cast<int>(n);
    const Index steps = table.settings.inversion_block_steps;
    // The blocked way's own doubles, then the copies, the spare column and the
    // extra doubles, each on a cache line.
    const Index blocked = inversion::blocked_own_doubles(size, steps), own = on_lines(blocked);
    const Index matrix = on_lines(n * n), column = on_lines(n);
    placement.resize(static_cast<std::size_t>(n));
    workspace = inversion::blocked_workspace(
        size, table.gemm, steps, own - blocked + (copy_operand + copy_result) * matrix + column + extra);
    double* next = workspace->own() + own;
    if (copy_operand) {
        operand_copy = next;
        next += matrix;
    }
    if (copy_result) {
        result_copy = next;
        next += matrix;
    }
    spare = next;
    extra_doubles = next + column;
}

Outcome MatrixInversion::run(const Input& a, const Output& r, int* arrangement)
{
    if (n == 0)
        return Outcome::ok;
    if (!by_rows)
        return run_blocked(a, r, arrangement);
    inversion::RowInversion rows(a);
    if (rows.run(table.elimination.row_step) == inversion::Outcome::zero_pivot)
        return Outcome::singular;
    for (Index j = 0; j < n; ++j)
        for (Index i = 0; i < n; ++i)
            r(i, j) = rows.inverse(i, j);
    if (arrangement)
        for (Index c = 0; c < n; ++c)
            arrangement[c] = static_cast<int>(c);
    return Outcome::ok;
}

Outcome MatrixInversion::run_blocked(const Input& a, const Output& r, int* arrangement)
{
    Input operand = a;
    if (copy_operand) {
        copy_tiled(n, a, Output::strided(n, n, operand_copy, 1, n));
        operand = Input::strided(n, n, operand_copy, 1, n);
    }
    const Output result = copy_result        ? Output::strided(n, n, result_copy, 1, n)
                          : transpose_result ? Output::strided(n, n, r.data, 1, n)
                                             : r;
    const double* const* operand_at = operand_columns.of(operand);
    double* const* result_at = result_columns.of(result);

    inversion::Outcome outcome =
        inversion::invert_blocked(static_cast<int>(n), operand_at, result_at, placement.data(), *workspace,
                                  table.elimination, table.settings.inversion_block_steps);
    const bool arranged_by_owner = arrangement && r.columns;
    if (outcome == inversion::Outcome::inverted) {
        if (arranged_by_owner)
            std::copy(placement.begin(), placement.end(), arrangement);
        else
            arrange(result_at);
    } else if (outcome == inversion::Outcome::not_finite) {
        outcome = inversion::invert_literal(static_cast<int>(n), operand_at, result_at);
        if (arranged_by_owner)
            for (Index c = 0; c < n; ++c)
                arrangement[c] = static_cast<int>(c);
    }
    if (outcome == inversion::Outcome::zero_pivot)
        return Outcome::singular;
    if (copy_result)
        copy_tiled(n, Input::strided(n, n, result_copy, 1, n), r);
    if (transpose_result)
        transpose_in_place(n, r.data);
    return Outcome::ok;
}

void MatrixInversion::arrange(double* const* x)
{
    // Each cycle of the permutation once, through the spare column; placement is
    // left marked (every entry negative).
    for (Index start = 0; start < n; ++start) {
        if (placement[static_cast<std::size_t>(start)] < 0)
            continue;
        if (placement[static_cast<std::size_t>(start)] == start) {
            placement[static_cast<std::size_t>(start)] = -1;
            continue;
        }
        std::copy(x[start], x[start] + n, spare);
        Index c = start;
        for (;;) {
            const Index from = placement[static_cast<std::size_t>(c)];
            placement[static_cast<std::size_t>(c)] = -1;
            if (from == start) {
                std::copy(spare, spare + n, x[c]);
                break;
            }
            std::copy(x[from], x[from] + n, x[c]);
            c = from;
        }
    }
}

} // namespace operations
} // namespace tarnvell
