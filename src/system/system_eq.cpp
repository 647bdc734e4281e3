// Solution of a linear system through the inverse of its matrix: the operations
// layer's solve, whose checks come in the order of the inverse followed by the
// matrix-vector product.
#include <tarnvell/tarnvell.hpp>

#include "frame/access.hpp"
#include "frame/outcomes.hpp"
#include "matrix/column_pointers.hpp"
#include "operations/solve.hpp"

namespace tarnvell {

using detail::Access;

Vector SystemEq::SolveSystem() const
{
    const int n = coefficients.rows();
    // A rectangle matrix fails in the inverse; a right side of another size is
    // reported by the matrix-vector product, after the inverse, which goes on over
    // the columns both have.
    if (n != coefficients.cols() || rightSide.size() != n)
        return ~coefficients * rightSide;
    Vector x = Access::uninitialized(n);
    const detail::ColumnPointers<const double> operand(coefficients);
    failure::raise_unless_ok(
        operations::solve(operations::Input::table(n, n, operand.data()),
                          operations::InputVector{n, Access::data(rightSide), 1}.as_column(),
                          operations::OutputVector{n, Access::data(x), 1}.as_column()));
    return x;
}

} // namespace tarnvell
