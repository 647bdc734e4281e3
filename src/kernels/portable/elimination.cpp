// The elimination steps as the scalar loops, vectorised by the compiler at the
// baseline instruction set.
#include "kernels/portable/kernel_set.hpp"

#include "kernels/cholesky_rows_loop.hpp"
#include "kernels/row_step_loop.hpp"
#include "kernels/scalar_lane.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

namespace {

void eliminate_each_column(const StepColumn* columns, std::ptrdiff_t count, const double* f, std::ptrdiff_t k,
                           std::ptrdiff_t n)
{
    for (std::ptrdiff_t c = 0; c < count; ++c) {
        const StepColumn& column = columns[c];
        for (std::ptrdiff_t i = 0; i < k; ++i)
            column.to[i] = column.from[i] - column.xk * f[i];
        for (std::ptrdiff_t i = k + 1; i < n; ++i)
            column.to[i] = column.from[i] - column.xk * f[i];
    }
}

// A step at a time on each column, as plain loops the compiler vectorises: the
// first step from the column's from, the later ones in place.
void eliminate_each_column_steps(const StepsColumn* columns, std::ptrdiff_t count, const double* const* f,
                                 std::ptrdiff_t steps, std::ptrdiff_t k, std::ptrdiff_t n)
{
    for (std::ptrdiff_t c = 0; c < count; ++c) {
        const StepsColumn& column = columns[c];
        for (std::ptrdiff_t t = 0; t < steps; ++t) {
            const double* from = t == 0 ? column.from : column.to;
            const double* ft = f[t];
            const double x = column.x[t];
            for (std::ptrdiff_t i = 0; i < k; ++i)
                column.to[i] = from[i] - x * ft[i];
            for (std::ptrdiff_t i = k + steps; i < n; ++i)
                column.to[i] = from[i] - x * ft[i];
        }
    }
}

// Rows of several steps at once, across the columns of a strip stored row after row
// (EliminationKernels::subtract_rows). Eight values of x stay in registers through
// all the steps, so each is loaded and stored once; they are spelled out one by one
// because the compiler vectorises that form fully and an array of them only in part.
void subtract_rows_spelled_out(double* x, const double* rows, const double* factors,
                               std::ptrdiff_t factor_step, std::ptrdiff_t steps, std::ptrdiff_t count)
{
    std::ptrdiff_t q0 = 0;
    for (; q0 + 8 <= count; q0 += 8) {
        double x0 = x[q0], x1 = x[q0 + 1], x2 = x[q0 + 2], x3 = x[q0 + 3];
        double x4 = x[q0 + 4], x5 = x[q0 + 5], x6 = x[q0 + 6], x7 = x[q0 + 7];
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count) {
            const double f = factors[t * factor_step];
            x0 = x0 - row[0] * f, x1 = x1 - row[1] * f, x2 = x2 - row[2] * f, x3 = x3 - row[3] * f;
            x4 = x4 - row[4] * f, x5 = x5 - row[5] * f, x6 = x6 - row[6] * f, x7 = x7 - row[7] * f;
        }
        x[q0] = x0, x[q0 + 1] = x1, x[q0 + 2] = x2, x[q0 + 3] = x3;
        x[q0 + 4] = x4, x[q0 + 5] = x5, x[q0 + 6] = x6, x[q0 + 7] = x7;
    }
    for (std::ptrdiff_t t = 0; t < steps; ++t) {
        const double f = factors[t * factor_step];
        for (std::ptrdiff_t q = q0; q < count; ++q)
            x[q] = x[q] - rows[t * count + q] * f;
    }
}

} // namespace

constexpr EliminationKernels elimination = [] {
    EliminationKernels kernels;
    kernels.eliminate_columns = eliminate_each_column;
    kernels.eliminate_column_steps = eliminate_each_column_steps;
    kernels.subtract_rows = subtract_rows_spelled_out;
    kernels.row_step = row_step<ScalarLane>;
    kernels.cholesky_rows = cholesky_rows<ScalarLane, 1>;
    return kernels;
}();

} // namespace portable
} // namespace kernels
} // namespace tarnvell
