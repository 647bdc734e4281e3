// Copies between the caller's column-major arrays and the library's Matrix and
// Vector. An array of no element may be a null pointer: nothing is read or written.
#ifndef TARNVELL_SRC_C_INTERFACE_ARRAYS_HPP
#define TARNVELL_SRC_C_INTERFACE_ARRAYS_HPP

#include <tarnvell/tarnvell.hpp>

namespace tarnvell {
namespace c_interface {

// A rows x cols matrix holding the array's elements. O(rows * cols), 2 cols + 1
// allocations.
Matrix matrix_of(int rows, int cols, const double* data);
// A vector holding the array's size elements. O(size), one allocation.
Vector vector_of(int size, const double* data);

// Overwrites every element of the matrix (or vector) with the array's. O(size).
void load(Matrix& m, const double* data);
void load(Vector& v, const double* data);

// Writes every element of the matrix (or vector) into the array. O(size).
void store(const Matrix& m, double* data);
void store(const Vector& v, double* data);

} // namespace c_interface
} // namespace tarnvell

#endif
