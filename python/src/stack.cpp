/*
 * Lays out the stack dimensions of a call's arrays so that for_each_run can walk them together.
 * broadcast or stack_of fixes the shape and adds the operands, and callers then add their results;
 * the order of adding is each array's index in the strides. joined_dimensions finally merges
 * dimensions, so that fewer and longer runs are needed.
 */
#include "stack.hpp"

#include <algorithm>
#include <string>

#include "operands.hpp"

namespace tarnvell_python {

py::ssize_t Stack::count() const
{
    // An empty shape counts as one matrix, and an extent of 0 makes the count 0.
    py::ssize_t count = 1;
    for (py::ssize_t extent : shape)
        count *= extent;
    return count;
}

void Stack::add(const py::array& array, py::ssize_t core, py::ssize_t element_size)
{
    const py::ssize_t own = array.ndim() - core;
    const std::size_t dims = shape.size();
    // Dimensions are aligned at the inner end: an array with one stack dimension in a stack of
    // three sets strides[2] and leaves 0, which repeats it, in the outer two.
    for (py::ssize_t d = 0; d < own; ++d)
        strides[dims - static_cast<std::size_t>(own - d)][arrays] = element_stride(array, d, element_size);
    ++arrays;
}

Stack broadcast(const py::array& a, py::ssize_t a_core, const py::array& b, py::ssize_t b_core,
                const char* function)
{
    const py::ssize_t a_dims = a.ndim() - a_core, b_dims = b.ndim() - b_core;
    const std::size_t dims = static_cast<std::size_t>(std::max(a_dims, b_dims));
    Stack stack;
    stack.shape.assign(dims, 1);
    stack.strides.assign(dims, {});
    for (std::size_t d = 0; d < dims; ++d) {
        const py::ssize_t from_end = static_cast<py::ssize_t>(dims - d);
        const py::ssize_t ea = from_end <= a_dims ? a.shape(a_dims - from_end) : 1;
        const py::ssize_t eb = from_end <= b_dims ? b.shape(b_dims - from_end) : 1;
        if (ea != eb && ea != 1 && eb != 1)
            throw py::value_error(std::string(function) + ": the stacks of shapes " + shape_text(a) +
                                  " and " + shape_text(b) + " do not broadcast");
        stack.shape[d] = ea == 1 ? eb : ea;
    }
    stack.add(a, a_core);
    stack.add(b, b_core);
    return stack;
}

Stack stack_of(const py::array& a, py::ssize_t core)
{
    Stack stack;
    stack.shape.assign(a.shape(), a.shape() + (a.ndim() - core));
    stack.strides.assign(stack.shape.size(), {});
    stack.add(a, core);
    return stack;
}

Dimensions joined_dimensions(const Stack& stack)
{
    Dimensions dims;
    for (std::size_t d = 0; d < stack.shape.size(); ++d) {
        if (stack.shape[d] == 1)
            continue;
        if (!dims.extents.empty()) {
            const auto& outer = dims.strides.back();
            const auto& inner = stack.strides[d];
            bool even = true;
            // A C-order (2, 3) stack of 4 x 5 matrices has strides 60 and 20; as 60 = 20 * 3, they
            // join into extent 6, stride 20. Unused slots hold 0 and always pass.
            for (std::size_t k = 0; k < max_arrays; ++k)
                even = even && outer[k] == inner[k] * stack.shape[d];
            if (even) {
                dims.extents.back() *= stack.shape[d];
                dims.strides.back() = inner;
                continue;
            }
        }
        dims.extents.push_back(stack.shape[d]);
        dims.strides.push_back(stack.strides[d]);
    }
    return dims;
}

} // namespace tarnvell_python
