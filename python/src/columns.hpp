// Copies between numpy's strided windows and the library's column storage. numpy
// arrays are mostly in row order (C order) and a Matrix keeps each column apart, so
// these copies transpose; they go through memory once each way.
#ifndef TARNVELL_PYTHON_COLUMNS_HPP
#define TARNVELL_PYTHON_COLUMNS_HPP

#include <tarnvell/tarnvell.hpp>

#include "operands.hpp"

namespace tarnvell_python {

// Element (i, j) of `to` becomes element (i, j) of the window; the shapes are equal.
void copy_into(const MatrixView& from, tarnvell::Matrix& to);
// Element i of `to` becomes element i of the window's only row or column.
void copy_into(const MatrixView& from, tarnvell::Vector& to);

// Element (i, j) of the window becomes element (i, j) of `from`; the shapes are equal.
void copy_out(const tarnvell::Matrix& from, const OutputView& to);
// Element i of the window's only row or column becomes element i of `from`.
void copy_out(const tarnvell::Vector& from, const OutputView& to);

} // namespace tarnvell_python

#endif
