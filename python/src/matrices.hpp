// The matrices of an operand's last two dimensions: the checks of a square one and
// their strides as the C interface counts them.
#ifndef TARNVELL_PYTHON_MATRICES_HPP
#define TARNVELL_PYTHON_MATRICES_HPP

#include <pybind11/numpy.h>

#include <cstddef>

namespace tarnvell_python {

namespace py = pybind11;

// The checks of a stack of square matrices, as numpy's: at least two dimensions,
// the last two equal. A matrix that is not square raises the library's
// LinAlgError, even for a stack without matrices; a size beyond int ValueError.
void check_square(const py::array& a, const char* function);

// The strides in elements of the matrix of an array's last two dimensions.
struct MatrixStrides {
    std::ptrdiff_t row, col;
};

MatrixStrides matrix_strides(const py::array& a);

} // namespace tarnvell_python

#endif
