// Systems a x = b over stacks, as numpy.linalg.solve takes them: b is one vector
// when it is 1-D (numpy 2's rule), else a stack of n x k matrices, its stack
// broadcast against a's; x has b's shape for the broadcast stack.
#ifndef TARNVELL_PYTHON_SYSTEMS_HPP
#define TARNVELL_PYTHON_SYSTEMS_HPP

#include <pybind11/numpy.h>

#include <vector>

#include "matrices.hpp"
#include "stack.hpp"

namespace tarnvell_python {

namespace py = pybind11;

struct Systems {
    Stack stack; // its arrays a, b and, once added, x, in that order
    int n, k;    // a is n x n, b and x n x k
    bool vector;
    // A vector is the one-column matrix.
    MatrixStrides a, b, x;
    std::vector<py::ssize_t> x_shape;

    // Adds the result x, of x_shape, to the stack and takes its strides.
    void add_result(const py::array& x_array);
};

// The systems of a stack of square matrices a and right sides b: LinAlgError when
// a is not square, ValueError naming both shapes when b is a scalar, its rows are
// not a's size or the stacks do not broadcast.
Systems systems(const py::array& a, const py::array& b, const char* function);

} // namespace tarnvell_python

#endif
