// The package's functions over numpy operands. Each checks its operands' shapes
// before any library call, so none of the library's size failures (an end of the
// process, a message on standard error) can happen; it computes with the GIL
// released.
#ifndef TARNVELL_PYTHON_FUNCTIONS_HPP
#define TARNVELL_PYTHON_FUNCTIONS_HPP

#include <pybind11/pybind11.h>

namespace tarnvell_python {

namespace py = pybind11;

py::object matmul(py::handle a, py::handle b);
py::object inv(py::handle a);
py::object solve(py::handle a, py::handle b);
py::object dot(py::handle x, py::handle y);
py::object norm(py::handle x);
py::object cosine(py::handle x, py::handle y);

} // namespace tarnvell_python

#endif
