// The package's functions over numpy operands, each an adapter over the C
// interface (tarnvell/tarnvell.h): it checks the operands' shapes and `out`,
// raising ValueError or TypeError before any computation, has the C interface read
// the operands in place and write straight into the result array, and raises the
// exception of any status the library returns. `out` is None or the array to write
// the result into (result.hpp).
#ifndef TARNVELL_PYTHON_FUNCTIONS_HPP
#define TARNVELL_PYTHON_FUNCTIONS_HPP

#include <pybind11/pybind11.h>

namespace tarnvell_python {

namespace py = pybind11;

py::object matmul(py::handle a, py::handle b, py::handle out);
py::object inv(py::handle a, py::handle out);
py::object solve_by_inverse(py::handle a, py::handle b, py::handle out);
// numpy.dot of 1-D and 2-D operands.
py::object dot(py::handle a, py::handle b, py::handle out);
// The dot product of two 1-D arrays, `function` naming the caller in errors.
py::object vector_dot(py::handle a, py::handle b, py::handle out, const char* function);
// The Euclidean norm of each vector along the last axis: a numpy.float64 for a 1-D
// array, else an array of the other axes' shape.
py::object norm(py::handle x);
py::object cosine(py::handle x, py::handle y);

} // namespace tarnvell_python

#endif
