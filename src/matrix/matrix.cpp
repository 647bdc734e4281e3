// Matrix storage: construction, copying, assignment, destruction.
#include <tarnvell/tarnvell.hpp>

#include <utility>

#include "frame/array_length.hpp"
#include "matrix/column_table.hpp"

namespace tarnvell {

using detail::build_columns;
using detail::checked_count;
using detail::release_columns;

// Both counts are checked first: Matrix(-1, 0) allocates nothing that would refuse
// its row count.
Matrix::Matrix(int rows, int cols)
    : nrow(checked_count(rows)), ncol(checked_count(cols)),
      columns(build_columns(cols, [rows](int) { return new Vector(rows); }))
{}

Matrix::Matrix(const Matrix& source)
    : nrow(source.nrow), ncol(source.ncol),
      columns(build_columns(source.ncol, [&source](int j) { return new Vector(*source.columns[j]); }))
{}

Matrix::~Matrix() { release_columns(columns, ncol); }

Matrix& Matrix::operator=(const Matrix& source)
{
    if (this == &source)
        return *this;
    // Build the copy first, so a failed allocation leaves this matrix intact.
    Matrix copy(source);
    std::swap(nrow, copy.nrow);
    std::swap(ncol, copy.ncol);
    std::swap(columns, copy.columns);
    return *this;
}

} // namespace tarnvell
