// The C interface's failures as Python exceptions: the one place that says which
// exception each status raises.
#ifndef TARNVELL_PYTHON_STATUS_HPP
#define TARNVELL_PYTHON_STATUS_HPP

#include <pybind11/pybind11.h>

#include <tarnvell/tarnvell.h>

#include <vector>

namespace tarnvell_python {

namespace py = pybind11;

// Creates tarnvell.LinAlgError in the module, for the statuses that raise it.
void add_linalg_error(py::module_& m);

// Raises the status's exception, its text the C interface's message:
// tarnvell.LinAlgError for a matrix that is singular, not square, not positive
// definite or rank deficient, MemoryError when the
// library's working storage could not be allocated, RuntimeError otherwise (the
// binding checks the shapes first, so no other failure is the caller's). Called
// with the GIL held.
[[noreturn]] void raise_status(tarnvell_status status);
// The same for a call on a stack of the shape: the failure of one of its matrices
// (singular, not positive definite, rank deficient) names it by its stack index,
// from its place `failed` among the stack's matrices in C order.
[[noreturn]] void raise_status(tarnvell_status status, const std::vector<py::ssize_t>& shape,
                               py::ssize_t failed);

inline void check(tarnvell_status status)
{
    if (status != TARNVELL_OK)
        raise_status(status);
}

} // namespace tarnvell_python

#endif
