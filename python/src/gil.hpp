// Where a call computes: with the GIL held for small work, released for large.
#ifndef TARNVELL_PYTHON_GIL_HPP
#define TARNVELL_PYTHON_GIL_HPP

#include <pybind11/pybind11.h>

#include <tarnvell/tarnvell.h>

namespace tarnvell_python {

namespace py = pybind11;

// The work, in multiply-adds, from which a call releases the GIL. Releasing it and
// taking it back costs little alone but, with other threads waiting for it, a
// hand-over to another thread and back for every call: four threads inverting
// 4 x 4 matrices (64 multiply-adds, 60 ns) with the GIL released made a fifth of
// the calls one thread makes with it held.
constexpr double release_gil_from = 1 << 15;

// compute() (a call of the C interface, which touches no Python object) run with
// the GIL released when `work` multiply-adds are worth it; its status.
template <class Compute> tarnvell_status computed(double work, Compute compute)
{
    if (work < release_gil_from)
        return compute();
    py::gil_scoped_release released;
    return compute();
}

} // namespace tarnvell_python

#endif
