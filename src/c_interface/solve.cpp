// Solutions of linear systems, one or many of one size.
#include <tarnvell/tarnvell.h>

#include <cstddef>

#include "c_interface/arrays.hpp"
#include "c_interface/guard.hpp"
#include "frame/access.hpp"
#include "matrix/column_table.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

namespace {

// The solutions of count systems laid one after another, each n x n matrix with
// n x b_cols right sides. One right side is the library's SystemEq::SolveSystem;
// more are the inverse times the right sides as a matrix, whose product takes
// each column through the same operations as the matrix-vector product. One
// set of operands serves every system, saving their allocations per system.
void solve_each(int count, int n, const double* a, int b_cols, const double* b, double* result)
{
    const std::ptrdiff_t a_size = static_cast<std::ptrdiff_t>(n) * n;
    const std::ptrdiff_t b_size = static_cast<std::ptrdiff_t>(n) * b_cols;
    if (b_cols == 1) {
        SystemEq system(Matrix(0, 0), Vector(0));
        system.coefficients = detail::uninitialized_matrix(n, n);
        system.rightSide = detail::Access::uninitialized(n);
        for (int k = 0; k < count; ++k) {
            load(system.coefficients, a + k * a_size);
            load(system.rightSide, b + k * b_size);
            store(system.SolveSystem(), result + k * b_size);
        }
        return;
    }
    Matrix coefficients = detail::uninitialized_matrix(n, n);
    Matrix right_sides = detail::uninitialized_matrix(n, b_cols);
    for (int k = 0; k < count; ++k) {
        load(coefficients, a + k * a_size);
        load(right_sides, b + k * b_size);
        store(~coefficients * right_sides, result + k * b_size);
    }
}

} // namespace

tarnvell_status tarnvell_solve(int rows, int cols, const double* a, int b_rows, int b_cols, const double* b,
                               double* result)
{
    if (!fits({rows, cols}) || !fits({b_rows, b_cols}))
        return TARNVELL_SIZE_OUT_OF_RANGE;
    if (rows != cols)
        return TARNVELL_NOT_SQUARE;
    if (b_rows != rows)
        return TARNVELL_SIZES_DIFFER;
    return guarded([&] { solve_each(1, rows, a, b_cols, b, result); });
}

tarnvell_status tarnvell_solve_many(int count, int n, const double* a, int b_cols, const double* b,
                                    double* result)
{
    if (!fits({count, n, n}) || !fits({count, n, b_cols}))
        return TARNVELL_SIZE_OUT_OF_RANGE;
    return guarded([&] { solve_each(count, n, a, b_cols, b, result); });
}
