// A call's results: one library result per matrix of a stack, written into one new
// C-order array.
#ifndef TARNVELL_PYTHON_RESULTS_HPP
#define TARNVELL_PYTHON_RESULTS_HPP

#include <pybind11/numpy.h>

#include <cstddef>
#include <vector>

#include "columns.hpp"
#include "operands.hpp"

namespace tarnvell_python {

// The array of `shape` whose matrix t is compute(t) (a Matrix or a Vector, computed
// with the GIL released), written through window(result, t). A single matrix's array
// is made once the library has returned, where its freed working storage was, so the
// call needs little more memory at once than the library's operation.
template <class Compute, class Window>
py::array_t<double> stack_results(std::size_t count, const std::vector<py::ssize_t>& shape, Compute compute,
                                  Window window)
{
    if (count == 1) {
        const auto value = [&] {
            py::gil_scoped_release released;
            return compute(0);
        }();
        py::array_t<double> result = new_result(shape);
        {
            py::gil_scoped_release released;
            copy_out(value, window(result, 0));
        }
        return result;
    }
    py::array_t<double> result = new_result(shape);
    {
        py::gil_scoped_release released;
        for (std::size_t t = 0; t < count; ++t)
            copy_out(compute(t), window(result, t));
    }
    return result;
}

} // namespace tarnvell_python

#endif
