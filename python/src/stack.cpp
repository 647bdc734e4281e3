#include "stack.hpp"

#include <algorithm>
#include <string>

#include "operands.hpp"

namespace tarnvell_python {

namespace {

// The operand's stack strides aligned to the right of a stack of `dims` dimensions:
// 0 where it has no dimension or a dimension of 1.
std::vector<std::ptrdiff_t> aligned_strides(const py::array& a, py::ssize_t core, std::size_t dims)
{
    std::vector<std::ptrdiff_t> strides(dims, 0);
    const py::ssize_t own = a.ndim() - core;
    for (py::ssize_t d = 0; d < own; ++d)
        if (a.shape(d) != 1)
            strides[dims - static_cast<std::size_t>(own - d)] = a.strides(d);
    return strides;
}

// Each matrix's offset, in C order over the stack's shape.
std::vector<std::ptrdiff_t> offsets(const std::vector<py::ssize_t>& shape,
                                    const std::vector<std::ptrdiff_t>& strides)
{
    std::size_t count = 1;
    for (py::ssize_t extent : shape)
        count *= static_cast<std::size_t>(extent);
    std::vector<std::ptrdiff_t> result(count);
    std::vector<py::ssize_t> index(shape.size(), 0);
    std::ptrdiff_t offset = 0;
    for (std::size_t t = 0; t < count; ++t) {
        result[t] = offset;
        // Next index, the last dimension fastest.
        for (std::size_t d = shape.size(); d-- > 0;) {
            offset += strides[d];
            if (++index[d] < shape[d])
                break;
            offset -= strides[d] * shape[d];
            index[d] = 0;
        }
    }
    return result;
}

} // namespace

Stack broadcast(const py::array& a, py::ssize_t a_core, const py::array& b, py::ssize_t b_core,
                const char* function)
{
    const py::ssize_t a_dims = a.ndim() - a_core, b_dims = b.ndim() - b_core;
    const std::size_t dims = static_cast<std::size_t>(std::max(a_dims, b_dims));
    Stack stack;
    stack.shape.assign(dims, 1);
    for (std::size_t d = 0; d < dims; ++d) {
        const py::ssize_t from_end = static_cast<py::ssize_t>(dims - d);
        const py::ssize_t ea = from_end <= a_dims ? a.shape(a_dims - from_end) : 1;
        const py::ssize_t eb = from_end <= b_dims ? b.shape(b_dims - from_end) : 1;
        if (ea != eb && ea != 1 && eb != 1)
            throw py::value_error(std::string(function) + ": the stacks of shapes " + shape_text(a) +
                                  " and " + shape_text(b) + " do not broadcast");
        stack.shape[d] = ea == 1 ? eb : ea;
    }
    stack.first = offsets(stack.shape, aligned_strides(a, a_core, dims));
    stack.second = offsets(stack.shape, aligned_strides(b, b_core, dims));
    return stack;
}

Stack stack_of(const py::array& a)
{
    Stack stack;
    stack.shape.assign(a.shape(), a.shape() + (a.ndim() - 2));
    stack.first = offsets(stack.shape, aligned_strides(a, 2, stack.shape.size()));
    return stack;
}

} // namespace tarnvell_python
