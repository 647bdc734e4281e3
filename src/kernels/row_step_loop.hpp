// The loop of the rows way's Gauss-Jordan step (EliminationKernels::row_step),
// templated on a lane type (scalar_lane.hpp), so that each instruction set's file
// instantiates it with its own vectors.
#ifndef TARNVELL_SRC_KERNELS_ROW_STEP_LOOP_HPP
#define TARNVELL_SRC_KERNELS_ROW_STEP_LOOP_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// Whole vectors from the one holding begin.
template <class L>
inline void row_step(double* rows, std::ptrdiff_t n, std::ptrdiff_t stride, std::ptrdiff_t k,
                     std::ptrdiff_t begin, double d)
{
    const std::ptrdiff_t q0 = begin / L::width * L::width;
    double* pivot = rows + k * stride;
    const typename L::type divisor = L::broadcast(d);
    for (std::ptrdiff_t q = q0; q < stride; q += L::width)
        L::store(pivot + q, L::div(L::load(pivot + q), divisor));
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        if (i == k)
            continue;
        double* row = rows + i * stride;
        const typename L::type f = L::broadcast(row[k]);
        for (std::ptrdiff_t q = q0; q < stride; q += L::width)
            L::store(row + q, L::sub(L::load(row + q), L::mul(L::load(pivot + q), f)));
    }
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
