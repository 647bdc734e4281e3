// Raw storage of Vector and Matrix for the library's own code.
#ifndef TARNVELL_SRC_FRAME_ACCESS_HPP
#define TARNVELL_SRC_FRAME_ACCESS_HPP

#include <tarnvell/tarnvell.hpp>

#include "frame/array_length.hpp"

namespace tarnvell {
namespace detail {

struct Access {
    static double* data(Vector& v) { return v.elems; }
    static const double* data(const Vector& v) { return v.elems; }
    static double* column(Matrix& m, int j) { return m.columns[j]->elems; }
    static const double* column(const Matrix& m, int j) { return m.columns[j]->elems; }

    // A vector of n doubles whose values the caller writes before it is read;
    // skips the zeroing pass of Vector(int).
    static Vector uninitialized(int n) { return Vector(new double[array_length(n)], n); }
    // A matrix's table of columns, which the library may reorder.
    static Vector** table(Matrix& m) { return m.columns; }
    // A matrix owning a table built by build_columns.
    static Matrix adopt(int rows, int cols, Vector** table) { return Matrix(rows, cols, table); }
};

} // namespace detail
} // namespace tarnvell

#endif
