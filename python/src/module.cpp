// tarnvell._tarnvell: the extension module behind the tarnvell package. The
// package's own functions (tarnvell/__init__.py) give the signatures and the
// documentation; these are their implementations.
#include <pybind11/pybind11.h>

#include <tarnvell/tarnvell.h>
#include <tarnvell/version.hpp>

#include <string>

#include "factorizations.hpp"
#include "functions.hpp"
#include "status.hpp"

namespace py = pybind11;

PYBIND11_MODULE(_tarnvell, m)
{
    m.doc() = "Tarnvell's operations over numpy arrays; use them through the tarnvell package.";
    // The version the module was built as, from the project's version; the package
    // checks at import that the library it runs (library_version) is that one.
    m.attr("__version__") = std::to_string(TARNVELL_VERSION_MAJOR) + "." +
                            std::to_string(TARNVELL_VERSION_MINOR) + "." +
                            std::to_string(TARNVELL_VERSION_PATCH);
    m.def("library_version", [] { return std::string(tarnvell_version()); });
    m.def("configuration", [] { return std::string(tarnvell_configuration()); });
    tarnvell_python::add_linalg_error(m);

    m.def("matmul", &tarnvell_python::matmul);
    m.def("inv", &tarnvell_python::inv);
    m.def("solve", &tarnvell_python::solve);
    m.def("solve_by_inverse", &tarnvell_python::solve_by_inverse);
    m.def("det", &tarnvell_python::det);
    m.def("slogdet", &tarnvell_python::slogdet);
    m.def("lu_factor", &tarnvell_python::lu_factor);
    m.def("lu_solve", &tarnvell_python::lu_solve);
    m.def("cholesky", &tarnvell_python::cholesky);
    m.def("qr_raw", &tarnvell_python::qr_raw);
    m.def("qr_q", &tarnvell_python::qr_q);
    m.def("qr_r", &tarnvell_python::qr_r);
    m.def("lstsq", &tarnvell_python::lstsq);
    m.def("dot", &tarnvell_python::dot);
    m.def("norm", &tarnvell_python::norm);
    m.def("cosine", &tarnvell_python::cosine);
}
