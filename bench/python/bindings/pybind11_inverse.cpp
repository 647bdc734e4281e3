// pybind11_inverse.inv(a): the inverse of a square 2-D float64 array, read in
// place, as a new C-order numpy array; each binding library's plainest way.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <tarnvell/tarnvell.h>

namespace py = pybind11;

PYBIND11_MODULE(pybind11_inverse, m)
{
    m.def("inv", [](const py::array_t<double>& a) {
        if (a.ndim() != 2 || a.shape(0) != a.shape(1))
            throw py::value_error("not square");
        const py::ssize_t n = a.shape(0);
        py::array_t<double> r({n, n});
        const int size = static_cast<int>(n);
        if (tarnvell_inverse_strided(size, size, a.data(), a.strides(0) / 8, a.strides(1) / 8,
                                     r.mutable_data(), size, 1) != TARNVELL_OK)
            throw py::value_error("singular");
        return r;
    });
}
