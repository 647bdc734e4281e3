// The package's factorizations and the functions computed through them, each an
// adapter over the C interface as those of functions.hpp are. A failure of one
// matrix of a stack raises tarnvell.LinAlgError naming the matrix.
#ifndef TARNVELL_PYTHON_FACTORIZATIONS_HPP
#define TARNVELL_PYTHON_FACTORIZATIONS_HPP

#include <pybind11/pybind11.h>

namespace tarnvell_python {

namespace py = pybind11;

// LU with partial pivoting (lu.cpp); solve's `out` as functions.hpp's.
py::object solve(py::handle a, py::handle b, py::handle out);
py::object det(py::handle a);
py::tuple slogdet(py::handle a);
py::tuple lu_factor(py::handle a);
py::object lu_solve(py::handle lu, py::handle piv, py::handle b);

// Cholesky (cholesky.cpp): the lower factor, or with upper the upper one from a's
// upper triangle.
py::object cholesky(py::handle a, bool upper);

// Householder QR (qr.cpp). qr_raw: (h, tau) as numpy.linalg.qr's mode "raw" gives
// them, h (..., n, m) holding the m x n compact form by columns. qr_q: the first
// `columns` columns of Q for such an (h, tau); qr_r: R's first `rows` rows.
// lstsq: (x, residuals) of a 2-D a.
py::tuple qr_raw(py::handle a);
py::object qr_q(py::handle h, py::handle tau, py::ssize_t columns);
py::object qr_r(py::handle h, py::ssize_t rows);
py::tuple lstsq(py::handle a, py::handle b);

} // namespace tarnvell_python

#endif
