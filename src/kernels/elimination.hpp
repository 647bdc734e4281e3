// The blocked elimination's steps on whole columns and on strips of pivot rows, one
// variant per instruction set. Each element receives its operations in the order of
// the scalar loops of column_elimination.hpp; only elements are computed at once.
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

struct EliminationKernels {
    // The step on count columns, with f read once for several of them. A column
    // whose from is another column's to must come before that column.
    void (*eliminate_columns)(const StepColumn* columns, std::ptrdiff_t count, const double* f,
                              std::ptrdiff_t k, std::ptrdiff_t n);
    // x(q) = x(q) - rows[t * count + q] * factors[t * factor_step] for t from 0 to
    // steps - 1 in order, for each q < count.
    void (*subtract_rows)(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                          std::ptrdiff_t steps, std::ptrdiff_t count);
};

} // namespace kernels
} // namespace tarnvell

#endif
