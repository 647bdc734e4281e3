// Systems a x = b over stacks, as numpy.linalg.solve takes them: b is one vector
// when it is 1-D (numpy 2's rule), else a stack of n x k matrices, its stack
// broadcast against a's; x has b's shape for the broadcast stack.
#ifndef TARNVELL_PYTHON_SYSTEMS_HPP
#define TARNVELL_PYTHON_SYSTEMS_HPP

#include <pybind11/numpy.h>

#include "matrices.hpp"
#include "stack.hpp"

namespace tarnvell_python {

namespace py = pybind11;

struct Systems {
    Stack stack; // its arrays a, b and x, in that order
    int n, k;    // a is n x n, b and x n x k
    // A vector is the one-column matrix.
    MatrixStrides a, b, x;
    py::array_t<double> x_array; // the new result
};

// The systems of a stack of square matrices a and right sides b, with their new
// result: LinAlgError when a is not square, ValueError naming both shapes when b
// is a scalar, its rows are not a's size or the stacks do not broadcast.
Systems systems(const py::array& a, const py::array& b, const char* function);

} // namespace tarnvell_python

#endif
