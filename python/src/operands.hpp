// The operands of a call: Python objects turned into float64 arrays that the C
// interface reads in place, and their sizes and strides as it counts them.
#ifndef TARNVELL_PYTHON_OPERANDS_HPP
#define TARNVELL_PYTHON_OPERANDS_HPP

#include <pybind11/numpy.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tarnvell_python {

namespace py = pybind11;

// The object as a float64 array, as np.asarray(object, dtype=float) gives it
// (lists, booleans, integers and other real floats converted, any memory order and
// strides kept), readable in place by the C interface: its data 8-aligned and its
// byte strides multiples of 8, or else copied once into a new C-order array.
// Complex, object, string and other non-real arrays raise TypeError naming the
// function and the operand, and so do float16 and longdouble, as numpy.linalg
// refuses them. No copy when it already is such a float64 array.
py::array operand_array(py::handle object, const char* function, const char* name);

// The shape as numpy writes a tuple: "(2, 3)", "(3,)", "()".
std::string shape_text(const std::vector<py::ssize_t>& shape);
std::string shape_text(const py::array& array);

// Whether the C interface can address every element as data[sum of i_d * s_d] with
// whole-double strides s_d: its data 8-aligned and its byte strides multiples of 8.
bool addressable_in_doubles(const py::array& array);

// Dimension d's stride in elements of `element_size` bytes (doubles, or the
// pivots' ints), 0 for a dimension of one element (whose stride numpy leaves
// unspecified). The size is the caller's: pybind11 before 2.12 misreads numpy 2's
// descriptors, and so the array's itemsize.
std::ptrdiff_t element_stride(const py::array& array, py::ssize_t d,
                              py::ssize_t element_size = sizeof(double));

const double* operand_data(const py::array& array);

// Raises ValueError when a size is beyond the C interface's int.
void check_int_size(py::ssize_t size, const char* function, const char* name, const py::array& array);

// A new C-order float64 array of the shape (MemoryError from numpy when it cannot
// be allocated).
py::array_t<double> new_result(const std::vector<py::ssize_t>& shape);

} // namespace tarnvell_python

#endif
