// Solution of a linear system through the inverse of its matrix.
#include <tarnvell/tarnvell.hpp>

#include <algorithm>

#include "frame/access.hpp"
#include "frame/failure.hpp"
#include "frame/floating_point_mode.hpp"
#include "frame/messages.hpp"
#include "kernels/kernel_table.hpp"
#include "matrix/column_pointers.hpp"
#include "matrix/inversion/gauss_jordan_rows.hpp"

namespace tarnvell {

using detail::Access;

// A small system keeps its inverse in the elimination's table and multiplies it
// from there, with the same checks in the same order as the inverse followed by
// the matrix-vector product.
Vector SystemEq::SolveSystem() const
{
    const detail::DefaultFloatingPointMode mode;
    const int n = coefficients.rows();
    const kernels::KernelTable& table = kernels::active_kernels();
    if (n != coefficients.cols() || n > table.settings.rows_inversion_limit)
        return ~coefficients * rightSide;
    const detail::ColumnPointers<const double> operand(coefficients);
    inversion::RowInversion rows(n, operand.data());
    if (rows.run(table.elimination.row_step) == inversion::Outcome::zero_pivot)
        failure::raise(messages::zero_pivot);
    if (rightSide.size() != n)
        failure::report(messages::matrix_vector_sizes);
    Vector x = Access::uninitialized(n);
    rows.multiply(Access::data(rightSide), std::min(n, rightSide.size()), Access::data(x));
    return x;
}

} // namespace tarnvell
