// Stacks of matrices: the leading dimensions of numpy's (..., m, n) arrays,
// broadcast against each other as numpy broadcasts them, and their matrices taken
// by runs, one batched call of the C interface per run.
#ifndef TARNVELL_PYTHON_STACK_HPP
#define TARNVELL_PYTHON_STACK_HPP

#include <pybind11/numpy.h>

#include <tarnvell/tarnvell.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <vector>

namespace tarnvell_python {

namespace py = pybind11;

// The arrays of a call: its operands and its results, at most four.
constexpr std::size_t max_arrays = 4;

// The broadcast stack of a call's arrays: its shape, and each array's strides in
// elements along it (0 where the array has no such dimension or one of extent 1,
// which repeats its matrix).
struct Stack {
    std::vector<py::ssize_t> shape;
    std::vector<std::array<std::ptrdiff_t, max_arrays>> strides; // per dimension, per array
    std::size_t arrays = 0;

    // The number of matrices.
    py::ssize_t count() const;
    // Adds an array with `core` trailing dimensions of its own (2 for a matrix, 1 for a
    // vector, 0 for none), whose stack dimensions equal or broadcast to the shape,
    // its strides counted in elements of `element_size` bytes.
    void add(const py::array& array, py::ssize_t core, py::ssize_t element_size = sizeof(double));
};

// The broadcast stack of two operands; ValueError naming both shapes when they do
// not broadcast.
Stack broadcast(const py::array& a, py::ssize_t a_core, const py::array& b, py::ssize_t b_core,
                const char* function);
// The stack of one operand with `core` trailing dimensions of its own (two: a
// stack of matrices).
Stack stack_of(const py::array& a, py::ssize_t core = 2);

// count matrices, array k's first one at element offset[k] of its data and each
// next one step[k] doubles further.
struct Run {
    int count;
    std::array<std::ptrdiff_t, max_arrays> offset, step;
};

// The dimensions of more than one matrix, outermost first, each joined into the
// next inner one where every array steps over the pair evenly.
struct Dimensions {
    std::vector<py::ssize_t> extents;
    std::vector<std::array<std::ptrdiff_t, max_arrays>> strides;
};
Dimensions joined_dimensions(const Stack& stack);

// Calls call(run) for runs covering every matrix of the stack in C order, along the
// innermost joined dimension, cut into counts that fit an int, until one fails: its
// status, or TARNVELL_OK.
template <class Call> tarnvell_status for_each_run(const Stack& stack, Call call)
{
    if (stack.count() == 0)
        return TARNVELL_OK;
    const Dimensions dims = joined_dimensions(stack);
    if (dims.extents.empty())
        return call(Run{1, {}, {}});
    const std::size_t last = dims.extents.size() - 1;
    const auto& step = dims.strides[last];
    std::vector<py::ssize_t> index(last, 0);
    std::array<std::ptrdiff_t, max_arrays> offset{};
    for (bool more = true; more;) {
        for (py::ssize_t first = 0; first < dims.extents[last]; first += INT_MAX) {
            Run run{static_cast<int>(std::min<py::ssize_t>(dims.extents[last] - first, INT_MAX)), offset,
                    step};
            for (std::size_t k = 0; k < max_arrays; ++k)
                run.offset[k] += first * step[k];
            const tarnvell_status status = call(run);
            if (status != TARNVELL_OK)
                return status;
        }
        // The next outer index, the last of them fastest.
        more = false;
        for (std::size_t d = last; d-- > 0 && !more;) {
            for (std::size_t k = 0; k < max_arrays; ++k)
                offset[k] += dims.strides[d][k];
            if (++index[d] < dims.extents[d]) {
                more = true;
            } else {
                for (std::size_t k = 0; k < max_arrays; ++k)
                    offset[k] -= dims.strides[d][k] * dims.extents[d];
                index[d] = 0;
            }
        }
    }
    return TARNVELL_OK;
}

} // namespace tarnvell_python

#endif
