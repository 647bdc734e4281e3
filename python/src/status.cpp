#include "status.hpp"

namespace tarnvell_python {

namespace {

PyObject* linalg_error; // tarnvell.LinAlgError

} // namespace

void add_linalg_error(py::module_& m)
{
    const py::exception<void> error(m, "LinAlgError",
                                    py::module_::import("numpy.linalg").attr("LinAlgError"));
    error.attr("__module__") = "tarnvell";
    error.doc() = "A matrix that tarnvell cannot invert: singular (\"Division the line by zero\") or not "
                  "square (\"The inversion of the rectangle matrix\"). A numpy.linalg.LinAlgError.";
    // Borrowed: the module's attribute keeps the class for as long as the interpreter
    // runs, and no reference is left to release after it has gone.
    linalg_error = error.ptr();
}

void raise_status(tarnvell_status status)
{
    PyObject* type = PyExc_RuntimeError;
    if (status == TARNVELL_SINGULAR || status == TARNVELL_NOT_SQUARE)
        type = linalg_error;
    else if (status == TARNVELL_OUT_OF_MEMORY)
        type = PyExc_MemoryError;
    PyErr_SetString(type, tarnvell_status_message(status));
    throw py::error_already_set();
}

} // namespace tarnvell_python
