/*
 * Moves elements between flat arrays and library objects one column at a time, because a Matrix
 * hands out its storage by column.
 */
#include "c_interface/arrays.hpp"

#include <algorithm>
#include <cstddef>

#include "frame/access.hpp"
#include "matrix/column_table.hpp"

namespace tarnvell {
namespace c_interface {

using detail::Access;

Matrix matrix_of(int rows, int cols, const double* data)
{
    // Storage left uninitialized is enough, since load then writes each element before the matrix
    // is returned.
    Matrix m = detail::uninitialized_matrix(rows, cols);
    load(m, data);
    return m;
}

Vector vector_of(int size, const double* data)
{
    Vector v = Access::uninitialized(size);
    load(v, data);
    return v;
}

void load(Matrix& m, const double* data)
{
    // The offset j * rows is formed in ptrdiff_t: 50000 * 50000 would overflow a 32-bit int.
    const std::ptrdiff_t rows = m.rows();
    for (int j = 0; j < m.cols(); ++j)
        std::copy_n(data + j * rows, rows, Access::column(m, j));
}

void load(Vector& v, const double* data) { std::copy_n(data, v.size(), Access::data(v)); }

void store(const Matrix& m, double* data)
{
    const std::ptrdiff_t rows = m.rows();
    for (int j = 0; j < m.cols(); ++j)
        std::copy_n(Access::column(m, j), rows, data + j * rows);
}

void store(const Vector& v, double* data) { std::copy_n(Access::data(v), v.size(), data); }

} // namespace c_interface
} // namespace tarnvell
