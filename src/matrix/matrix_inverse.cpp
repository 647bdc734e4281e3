// Inversion by Gauss-Jordan elimination with partial pivoting.
#include <tarnvell/tarnvell.hpp>

#include <vector>

#include "frame/failure.hpp"
#include "frame/messages.hpp"
#include "kernels/kernel_table.hpp"
#include "matrix/column_pointers.hpp"
#include "matrix/inversion/gauss_jordan.hpp"

namespace tarnvell {

namespace {

// Below this size the literal way is faster: the blocked one's buffers cost more
// than the work they save.
constexpr int smallest_blocked = 8;

} // namespace

Matrix Matrix::operator~() const
{
    if (nrow != ncol)
        failure::raise(messages::rectangle_inversion);
    Matrix r(nrow, nrow);
    const detail::ColumnPointers<const double> operand(*this);
    const detail::ColumnPointers<double> result(r);
    const bool blocked = nrow >= smallest_blocked;
    const kernels::KernelTable& table = kernels::active_kernels();
    inversion::Outcome outcome =
        blocked ? inversion::invert_blocked(nrow, operand.data(), result.data(), table.gemm,
                                            table.elimination, inversion::default_block_steps)
                : inversion::invert_literal(nrow, operand.data(), result.data());
    // A non-finite pivot or multiplier: start again from the operand, the literal way.
    if (outcome == inversion::Outcome::not_finite)
        outcome = inversion::invert_literal(nrow, operand.data(), result.data());
    if (outcome == inversion::Outcome::zero_pivot)
        failure::raise(messages::zero_pivot);
    return r;
}

} // namespace tarnvell
