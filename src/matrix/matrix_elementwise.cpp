// Element-wise matrix operations, column by column with the Vector operations.
#include <tarnvell/tarnvell.hpp>

#include "frame/access.hpp"
#include "frame/failure.hpp"
#include "frame/floating_point_mode.hpp"
#include "frame/messages.hpp"
#include "matrix/column_table.hpp"

namespace tarnvell {

using detail::Access;
using detail::build_columns;

Matrix Matrix::operator+(const Matrix& other) const
{
    const detail::DefaultFloatingPointMode mode;
    // The check has to come before the build, which indexes both tables up to this matrix's ncol:
    // with 3 columns here and 2 in other, j = 2 would read past other's table.
    if (other.nrow != nrow || other.ncol != ncol)
        failure::exit_with(messages::matrix_shapes);
    return Access::adopt(
        nrow, ncol, build_columns(ncol, [&](int j) { return new Vector(*columns[j] + *other.columns[j]); }));
}

Matrix Matrix::operator-(const Matrix& other) const
{
    const detail::DefaultFloatingPointMode mode;
    if (other.nrow != nrow || other.ncol != ncol)
        failure::exit_with(messages::matrix_shapes);
    // If building a column throws, build_columns releases those already made and the exception
    // passes on before adopt is called.
    return Access::adopt(
        nrow, ncol, build_columns(ncol, [&](int j) { return new Vector(*columns[j] - *other.columns[j]); }));
}

// Scales this matrix in place, through each column's own operator, and returns it: after b = a *
// 2.0, a is doubled too.
Matrix& Matrix::operator*(const double factor)
{
    const detail::DefaultFloatingPointMode mode;
    for (int j = 0; j < ncol; ++j)
        *columns[j] * factor;
    return *this;
}

// Negates in place like operator*, so b = -a changes a as well.
Matrix& Matrix::operator-()
{
    const detail::DefaultFloatingPointMode mode;
    for (int j = 0; j < ncol; ++j)
        -*columns[j];
    return *this;
}

int Matrix::operator==(const Matrix& other) const
{
    const detail::DefaultFloatingPointMode mode;
    // Differing shapes compare unequal here, rather than failing as in operator+.
    if (other.nrow != nrow || other.ncol != ncol)
        return 0;
    for (int j = 0; j < ncol; ++j)
        if (*columns[j] != *other.columns[j])
            return 0;
    return 1;
}

int Matrix::operator!=(const Matrix& other) const
{
    const detail::DefaultFloatingPointMode mode;
    // Differing shapes therefore give 1.
    return *this == other ? 0 : 1;
}

} // namespace tarnvell
