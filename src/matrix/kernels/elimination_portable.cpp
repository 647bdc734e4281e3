// The elimination steps as the scalar loops, vectorised by the compiler at the
// baseline instruction set.
#include "matrix/kernels/elimination.hpp"

#include "matrix/kernels/column_elimination.hpp"

namespace tarnvell {
namespace kernels {

namespace {

void eliminate(double* x, const double* f, std::ptrdiff_t k, std::ptrdiff_t n, double d)
{
    normalise_and_eliminate(x, f, k, n, d);
}

void subtract(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
              std::ptrdiff_t steps, std::ptrdiff_t count)
{
    subtract_rows(x, rows, factors, factor_step, steps, count);
}

} // namespace

EliminationKernels elimination_portable() { return {eliminate, subtract}; }

} // namespace kernels
} // namespace tarnvell
