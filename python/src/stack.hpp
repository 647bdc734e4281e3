// Stacks of matrices: the leading dimensions of numpy's (..., m, n) operands,
// broadcast against each other as numpy broadcasts them.
#ifndef TARNVELL_PYTHON_STACK_HPP
#define TARNVELL_PYTHON_STACK_HPP

#include <pybind11/numpy.h>

#include <cstddef>
#include <vector>

namespace tarnvell_python {

namespace py = pybind11;

// The broadcast stack of two operands, each with `core` trailing dimensions of its
// own (2 for a matrix, 1 for a vector, 0 for no stack): its shape, and for each of
// its matrices in C order the byte offset of each operand's matrix. An operand's
// dimension of 1 (or a missing one) repeats its matrix, at the same offset.
struct Stack {
    std::vector<py::ssize_t> shape;
    std::vector<std::ptrdiff_t> first, second;

    std::size_t size() const { return first.size(); }
};

// ValueError naming both shapes when the stacks do not broadcast.
Stack broadcast(const py::array& a, py::ssize_t a_core, const py::array& b, py::ssize_t b_core,
                const char* function);
// The stack of one operand with two matrix dimensions; `second` is empty.
Stack stack_of(const py::array& a);

} // namespace tarnvell_python

#endif
