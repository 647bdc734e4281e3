// The package's functions over numpy operands, each an adapter over the C
// interface (tarnvell/tarnvell.h): it checks the operands' shapes, raising
// ValueError or TypeError before any computation, has the C interface read the
// operands in place and write straight into the result array, and raises the
// exception of any status the library returns.
#ifndef TARNVELL_PYTHON_FUNCTIONS_HPP
#define TARNVELL_PYTHON_FUNCTIONS_HPP

#include <pybind11/pybind11.h>

namespace tarnvell_python {

namespace py = pybind11;

py::object matmul(py::handle a, py::handle b);
py::object inv(py::handle a);
py::object solve_by_inverse(py::handle a, py::handle b);
py::object dot(py::handle x, py::handle y);
py::object norm(py::handle x);
py::object cosine(py::handle x, py::handle y);

} // namespace tarnvell_python

#endif
