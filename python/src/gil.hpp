// Where a call computes: with the GIL held for small work, released for large.
#ifndef TARNVELL_PYTHON_GIL_HPP
#define TARNVELL_PYTHON_GIL_HPP

#include <pybind11/pybind11.h>

#include <tarnvell/tarnvell.h>

namespace tarnvell_python {

namespace py = pybind11;

// The work, in multiply-adds, from which a call releases the GIL. Releasing it and
// taking it back costs little alone, but with other threads waiting for it each
// call hands it over to another thread and waits to have it back. Measured with
// bench/python/threads.py (four threads inverting, on four cores of the AMD EPYC
// Zen 5): released at every call, four threads made a tenth of one thread's calls
// of 4 x 4 inverses (64 multiply-adds, 0.6 us a call) and half at 24 x 24 (13824,
// 4.5 us), and 1.7 times as many at 32 x 32 (32768, 8 us), where held they made
// 0.87 times as many.
constexpr double release_gil_from = 1 << 15;

// compute() (a call of the C interface, which touches no Python object) run with
// the GIL released when `work` multiply-adds are worth it; its status.
template <class Compute> auto computed(double work, Compute compute) -> decltype(compute())
{
    if (work < release_gil_from)
        return compute();
    py::gil_scoped_release released;
    return compute();
}

} // namespace tarnvell_python

#endif
