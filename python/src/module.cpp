// tarnvell._tarnvell: the extension module behind the tarnvell package. The
// package's own functions (tarnvell/__init__.py) give the signatures and the
// documentation; these are their implementations.
#include <pybind11/pybind11.h>

#include <tarnvell/version.hpp>

#include <string>

#include "functions.hpp"

namespace py = pybind11;

namespace {

PyObject* linalg_error; // tarnvell.LinAlgError

} // namespace

PYBIND11_MODULE(_tarnvell, m)
{
    m.doc() = "Tarnvell's operations over numpy arrays; use them through the tarnvell package.";
    m.attr("__version__") = std::to_string(TARNVELL_VERSION_MAJOR) + "." +
                            std::to_string(TARNVELL_VERSION_MINOR) + "." +
                            std::to_string(TARNVELL_VERSION_PATCH);

    // The library throws its message text (a const char*) for a matrix it cannot
    // invert, and the binding its text for one that is not square; the binding's
    // checks leave no other such throw possible.
    const py::exception<const char*> error(m, "LinAlgError",
                                           py::module_::import("numpy.linalg").attr("LinAlgError"));
    error.attr("__module__") = "tarnvell";
    error.doc() = "A matrix that tarnvell cannot invert: singular (\"Division the line by zero\") or not "
                  "square (\"The inversion of the rectangle matrix\"). A numpy.linalg.LinAlgError.";
    // Borrowed: the module's attribute keeps the class for as long as the interpreter
    // runs, and no reference is left to release after it has gone.
    linalg_error = error.ptr();
    py::register_local_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown)
                std::rethrow_exception(thrown);
        } catch (const char* text) {
            PyErr_SetString(linalg_error, text);
        }
    });

    m.def("matmul", &tarnvell_python::matmul);
    m.def("inv", &tarnvell_python::inv);
    m.def("solve", &tarnvell_python::solve);
    m.def("dot", &tarnvell_python::dot);
    m.def("norm", &tarnvell_python::norm);
    m.def("cosine", &tarnvell_python::cosine);
}
