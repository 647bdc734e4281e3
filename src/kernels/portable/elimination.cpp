// The elimination steps as the scalar loops, vectorised by the compiler at the
// baseline instruction set.
#include "kernels/portable/table.hpp"

#include "kernels/column_elimination.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

namespace {

void eliminate(const StepColumn* columns, std::ptrdiff_t count, const double* f, std::ptrdiff_t k,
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

void subtract(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
              std::ptrdiff_t steps, std::ptrdiff_t count)
{
    subtract_rows(x, rows, factors, factor_step, steps, count);
}

} // namespace

EliminationKernels elimination() { return {eliminate, subtract}; }

} // namespace portable
} // namespace kernels
} // namespace tarnvell
