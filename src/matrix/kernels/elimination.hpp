// The blocked elimination's steps on whole columns and on strips of pivot rows, one
// variant per instruction set. Each element receives its operations in the order of
// the scalar loops of column_elimination.hpp; only elements are computed at once.
#ifndef TARNVELL_SRC_MATRIX_KERNELS_ELIMINATION_HPP
#define TARNVELL_SRC_MATRIX_KERNELS_ELIMINATION_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {

struct EliminationKernels {
    // x(k) = x(k) / d, then x(i) = x(i) - x(k) * f(i) for every row i != k.
    void (*normalise_and_eliminate)(double* x, const double* f, std::ptrdiff_t k, std::ptrdiff_t n, double d);
    // x(q) = x(q) - rows[t * count + q] * factors[t * factor_step] for t from 0 to
    // steps - 1 in order, for each q < count.
    void (*subtract_rows)(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                          std::ptrdiff_t steps, std::ptrdiff_t count);
};

EliminationKernels elimination_portable();
#if defined(TARNVELL_AVX2_KERNELS)
EliminationKernels elimination_avx2();
#endif

} // namespace kernels
} // namespace tarnvell

#endif
