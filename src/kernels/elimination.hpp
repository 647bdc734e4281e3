// The elimination's steps: the blocked way's on whole columns and on strips of pivot
// rows, and the rows way's on rows side by side; one variant per instruction set.
// Each element receives its operations in the order of the scalar loops of
// column_elimination.hpp; only elements are computed at once.
#ifndef TARNVELL_SRC_KERNELS_ELIMINATION_HPP
#define TARNVELL_SRC_KERNELS_ELIMINATION_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {

// One column of an elimination step: to(i) = from(i) - xk * f(i) for every row
// i != k; row k (xk, the normalised pivot-row value) is the caller's. to and from
// are the same column, except for a column that starts from another one.
struct StepColumn {
    double* to;
    const double* from;
    double xk;
};

// Steps that EliminationKernels::eliminate_column_steps takes in one pass.
constexpr std::ptrdiff_t max_joined_steps = 4;

// One column of steps k to k + steps - 1 taken in one pass: for every row i outside
// k to k + steps - 1, which are the caller's,
//   to(i) = (...((from(i) - x[0] * f[0](i)) - x[1] * f[1](i)) ...) - x[steps - 1] * f[steps - 1](i)
// f[t] being step k + t's multipliers.
struct StepsColumn {
    double* to;
    const double* from;
    double x[max_joined_steps];
};

// Columns that EliminationKernels::cholesky_rows keeps in registers.
constexpr std::ptrdiff_t cholesky_row_width = 16;

// Wide enough for every instruction set's vectors: the rows way's rows start on a
// multiple of it and are as long as one.
constexpr std::ptrdiff_t row_alignment = 8;

struct EliminationKernels {
    // The step on count columns, with f read once for several of them. A column
    // whose from is another column's to must come before that column.
    void (*eliminate_columns)(const StepColumn* columns, std::ptrdiff_t count, const double* f,
                              std::ptrdiff_t k, std::ptrdiff_t n) = nullptr;
    // Steps k to k + steps - 1 (1 to max_joined_steps) on count columns, each value
    // loaded and stored once for all of them, with the multipliers f[t] read once
    // for several columns; the order of the columns as for eliminate_columns.
    void (*eliminate_column_steps)(const StepsColumn* columns, std::ptrdiff_t count, const double* const* f,
                                   std::ptrdiff_t steps, std::ptrdiff_t k, std::ptrdiff_t n) = nullptr;
    // x(q) = x(q) - rows[t * count + q] * factors[t * factor_step] for t from 0 to
    // steps - 1 in order, for each q < count.
    void (*subtract_rows)(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                          std::ptrdiff_t steps, std::ptrdiff_t count) = nullptr;
    // One Gauss-Jordan step of the rows way on n rows stored one after another, row
    // i at rows + i * stride, for the columns from begin up to stride (a multiple of
    // row_alignment):
    //   row k:            x(q) = x(q) / d
    //   every row i != k: x(q) = x(q) - row_k(q) * f(i), f(i) being row i's column k
    //                     read before the row changes.
    // The columns below begin are dead (read by nothing after this step); a kernel
    // may overwrite them down to a multiple of its vector width, column k included.
    void (*row_step)(double* rows, std::ptrdiff_t n, std::ptrdiff_t stride, std::ptrdiff_t k,
                     std::ptrdiff_t begin, double d) = nullptr;
    // The Cholesky factor's rows below a block of width (at most cholesky_row_width)
    // columns, from the block's factor t (its lower triangle, column k at
    // t + k * t_ld): for each row i < rows of x (column j at x + j * ld, rows
    // contiguous) and j ascending,
    //   x(i, j) = (x(i, j) - x(i, 0) * t(j, 0) - ... - x(i, j - 1) * t(j, j - 1)) / t(j, j)
    // the terms subtracted in that order.
    void (*cholesky_rows)(double* x, std::ptrdiff_t ld, std::ptrdiff_t rows, const double* t,
                          std::ptrdiff_t t_ld, std::ptrdiff_t width) = nullptr;
};

} // namespace kernels
} // namespace tarnvell

#endif
