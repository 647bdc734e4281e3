// B's packing for NEON tiles six columns wide. The panels are the same as
// pack_b<6>'s; whole panels of a column table go two steps at a time through 2 x 2
// transposes in registers (zip1 and zip2 of two columns' vectors), because
// element-by-element copies are limited to one store per value.
#ifndef TARNVELL_SRC_KERNELS_NEON_GEMM_PACKING_HPP
#define TARNVELL_SRC_KERNELS_NEON_GEMM_PACKING_HPP

#include <arm_neon.h>

#include "kernels/gemm_packing.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage, as in gemm_packing.hpp.
namespace {

// Steps p and p + 1 of six columns to two consecutive panel steps of six values.
inline void transpose_two_steps(const double* const* src, std::ptrdiff_t p, double* out)
{
    for (int j = 0; j < 6; j += 2) {
        const float64x2_t left = vld1q_f64(src[j] + p), right = vld1q_f64(src[j + 1] + p);
        vst1q_f64(out + j, vzip1q_f64(left, right));
        vst1q_f64(out + 6 + j, vzip2q_f64(left, right));
    }
}

// Packs steps [0, kc) x columns [0, cols) of B into panels of six columns, as
// pack_b<6> does.
void pack_b_6_neon(const Operand& b, std::ptrdiff_t kc, std::ptrdiff_t cols, double* out)
{
    pack_b_transposed<6, 2>(b, kc, cols, out, [](const double* const* src, std::ptrdiff_t p, double* to) {
        transpose_two_steps(src, p, to);
    });
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
