// Building and releasing a matrix's table of column vectors.
#ifndef TARNVELL_SRC_MATRIX_COLUMN_TABLE_HPP
#define TARNVELL_SRC_MATRIX_COLUMN_TABLE_HPP

#include <tarnvell/tarnvell.hpp>

#include "frame/access.hpp"
#include "frame/array_length.hpp"

namespace tarnvell {
namespace detail {

// Releases columns 0 to count - 1 and the table itself.
inline void release_columns(Vector** table, int count) noexcept
{
    for (int j = 0; j < count; ++j)
        delete table[j];
    delete[] table;
}

// Allocates a table of ncol columns, column j being make(j) (a new Vector*). If
// any allocation fails, everything built so far is released and the exception
// passes on.
template <class MakeColumn> Vector** build_columns(int ncol, MakeColumn make)
{
    Vector** table = new Vector*[array_length(ncol)];
    int built = 0;
    try {
        for (; built < ncol; ++built)
            table[built] = make(built);
    } catch (...) {
        release_columns(table, built);
        throw;
    }
    return table;
}

// A rows x cols matrix whose values the caller writes before any is read: its
// columns skip the zeroing pass of Matrix(int, int).
inline Matrix uninitialized_matrix(int rows, int cols)
{
    return Access::adopt(
        rows, cols, build_columns(cols, [rows](int) { return new Vector(Access::uninitialized(rows)); }));
}

} // namespace detail
} // namespace tarnvell

#endif
