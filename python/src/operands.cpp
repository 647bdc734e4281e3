#include "operands.hpp"

#include <climits>
#include <cstdint>

namespace tarnvell_python {

namespace {

// numpy's kinds that np.asarray(x, dtype=float) reads as real numbers: booleans,
// signed and unsigned integers, floats.
bool is_real_kind(char kind) { return kind == 'b' || kind == 'i' || kind == 'u' || kind == 'f'; }

// float16 and longdouble, which numpy.linalg refuses too: the one rounds its
// operands far coarser than the results, the other would lose its extra bits.
bool is_refused_float(const py::dtype& dtype) { return dtype.char_() == 'e' || dtype.char_() == 'g'; }

} // namespace

bool addressable_in_doubles(const py::array& array)
{
    if (array.size() == 0)
        return true;
    if (reinterpret_cast<std::uintptr_t>(array.data()) % alignof(double) != 0)
        return false;
    for (py::ssize_t d = 0; d < array.ndim(); ++d)
        if (array.shape(d) > 1 && array.strides(d) % static_cast<py::ssize_t>(sizeof(double)) != 0)
            return false;
    return true;
}

py::array operand_array(py::handle object, const char* function, const char* name)
{
    // The converting constructor asks numpy (PyArray_FromAny) and passes on its errors.
    py::array array = py::isinstance<py::array>(object)
                          ? py::reinterpret_borrow<py::array>(object)
                          : py::array(py::reinterpret_borrow<py::object>(object));
    if (!py::isinstance<py::array_t<double>>(array)) {
        if (!is_real_kind(array.dtype().kind()))
            throw py::type_error(std::string(function) + ": " + name + " has dtype " +
                                 py::str(array.dtype()).cast<std::string>() +
                                 "; tarnvell computes with real numbers only (float64)");
        // numpy.linalg's own text, after the function and the operand.
        if (is_refused_float(array.dtype()))
            throw py::type_error(std::string(function) + ": " + name + ": array type " +
                                 array.dtype().attr("name").cast<std::string>() +
                                 " is unsupported in linalg");
        array = py::array_t<double, py::array::forcecast>(array);
    }
    if (!addressable_in_doubles(array))
        array = array.attr("copy")(); // numpy's copy: C order, aligned
    return array;
}

std::string shape_text(const std::vector<py::ssize_t>& shape)
{
    std::string text = "(";
    for (std::size_t d = 0; d < shape.size(); ++d) {
        if (d > 0)
            text += ", ";
        text += std::to_string(shape[d]);
    }
    return text + (shape.size() == 1 ? ",)" : ")");
}

std::string shape_text(const py::array& array)
{
    return shape_text(std::vector<py::ssize_t>(array.shape(), array.shape() + array.ndim()));
}

std::ptrdiff_t element_stride(const py::array& array, py::ssize_t d, py::ssize_t element_size)
{
    return array.shape(d) > 1 ? array.strides(d) / element_size : 0;
}

const double* operand_data(const py::array& array) { return static_cast<const double*>(array.data()); }

void check_int_size(py::ssize_t size, const char* function, const char* name, const py::array& array)
{
    if (size > INT_MAX)
        throw py::value_error(std::string(function) + ": " + name + " has shape " + shape_text(array) +
                              "; tarnvell's sizes are int, at most " + std::to_string(INT_MAX));
}

py::array_t<double> new_result(const std::vector<py::ssize_t>& shape) { return py::array_t<double>(shape); }

} // namespace tarnvell_python
