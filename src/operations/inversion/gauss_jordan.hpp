// Gauss-Jordan inversion with partial pivoting on raw columns, in two ways that give
// the same bits: the literal elimination, and a blocked one that does half of
// the work (see gauss_jordan_blocked.cpp). Both read the operand's n columns and
// write the inverse into n result columns of n doubles, which they need not find
// zeroed; the operand never changes.
// Small matrices go a third way, in rows (gauss_jordan_rows.hpp).
#ifndef TARNVELL_SRC_MATRIX_INVERSION_GAUSS_JORDAN_HPP
#define TARNVELL_SRC_MATRIX_INVERSION_GAUSS_JORDAN_HPP

#include <memory>

#include "kernels/elimination.hpp"
#include "kernels/gemm.hpp"
#include "kernels/gemm_workspace.hpp"

namespace tarnvell {
namespace inversion {

enum class Outcome {
    inverted,
    zero_pivot, // a pivot was exactly 0.0; the result columns hold no inverse
    not_finite, // the blocked way met a pivot or multiplier that is infinite or NaN
};

// Every row operation on the whole working matrix and the whole reference matrix,
// the reference starting as the identity. Never returns not_finite.
Outcome invert_literal(int n, const double* const* operand, double* const* result);

// Steps in blocks of block_steps (>= 1), with the delayed updates done by the given
// product variant and the steps on columns and pivot rows by the given elimination
// kernels. The result columns are its working storage: once it has inverted, column
// c of the inverse is result[placement[c]] (placement holds n entries), and the
// caller puts the columns in order. Returns not_finite as soon as it meets a
// non-finite pivot or multiplier, whose steps it cannot take in its way; the
// literal way then applies.
Outcome invert_blocked(int n, const double* const* operand, double* const* result, int* placement,
                       const kernels::GemmVariant& gemm, const kernels::EliminationKernels& elimination,
                       std::ptrdiff_t block_steps);

// The same in a workspace made by blocked_workspace for n and block_steps, which a
// caller inverting several matrices reuses.
Outcome invert_blocked(int n, const double* const* operand, double* const* result, int* placement,
                       kernels::GemmWorkspace& workspace, const kernels::EliminationKernels& elimination,
                       std::ptrdiff_t block_steps);

// The blocked way's working storage for n x n matrices, in one allocation, with
// extra_doubles for the caller at own() + blocked_own_doubles(n, block_steps), on a
// cache line when that offset is a multiple of 8. std::bad_alloc passes on.
std::unique_ptr<kernels::GemmWorkspace> blocked_workspace(int n, const kernels::GemmVariant& gemm,
                                                          std::ptrdiff_t block_steps,
                                                          std::ptrdiff_t extra_doubles);
std::ptrdiff_t blocked_own_doubles(int n, std::ptrdiff_t block_steps);

} // namespace inversion
} // namespace tarnvell

#endif
