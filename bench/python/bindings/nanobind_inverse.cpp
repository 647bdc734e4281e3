// nanobind_inverse.inv(a): the inverse of a square 2-D float64 array, read in
// place, as a new C-order numpy array; each binding library's plainest way.
#include <nanobind/nanobind.h>
#include <nanobind/ndarray.h>

#include <tarnvell/tarnvell.h>

#include <cstddef>

namespace nb = nanobind;

using Operand = nb::ndarray<const double, nb::ndim<2>, nb::device::cpu>;
using Result = nb::ndarray<nb::numpy, double, nb::ndim<2>>;

NB_MODULE(nanobind_inverse, m)
{
    m.def("inv", [](Operand a) {
        const std::size_t n = a.shape(0);
        if (a.shape(1) != n)
            throw nb::value_error("not square");
        double* const r = new double[n * n];
        nb::capsule owner(r, [](void* p) noexcept { delete[] static_cast<double*>(p); });
        const int size = static_cast<int>(n);
        if (tarnvell_inverse_strided(size, size, a.data(), a.stride(0), a.stride(1), r, size, 1) !=
            TARNVELL_OK)
            throw nb::value_error("singular");
        return Result(r, {n, n}, owner);
    });
}
