// The C interface's failures as Python exceptions: the one place that says which
// exception each status raises.
#ifndef TARNVELL_PYTHON_STATUS_HPP
#define TARNVELL_PYTHON_STATUS_HPP

#include <pybind11/pybind11.h>

#include <tarnvell/tarnvell.h>

namespace tarnvell_python {

namespace py = pybind11;

// Creates tarnvell.LinAlgError in the module, for the statuses that raise it.
void add_linalg_error(py::module_& m);

// Raises the status's exception, its text the C interface's message:
// tarnvell.LinAlgError for a singular or non-square matrix, MemoryError when the
// library's working storage could not be allocated, RuntimeError otherwise (the
// binding checks the shapes first, so no other failure is the caller's). Called
// with the GIL held.
[[noreturn]] void raise_status(tarnvell_status status);

inline void check(tarnvell_status status)
{
    if (status != TARNVELL_OK)
        raise_status(status);
}

} // namespace tarnvell_python

#endif
