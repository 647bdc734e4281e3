#include "operands.hpp"

#include <climits>

namespace tarnvell_python {

namespace {

// numpy's kinds that np.asarray(x, dtype=float) reads as real numbers: booleans,
// signed and unsigned integers, floats.
bool is_real_kind(char kind) { return kind == 'b' || kind == 'i' || kind == 'u' || kind == 'f'; }

} // namespace

py::array real_array(py::handle object, const char* function, const char* name)
{
    // The converting constructor asks numpy (PyArray_FromAny) and passes on its errors.
    py::array array = py::isinstance<py::array>(object)
                          ? py::reinterpret_borrow<py::array>(object)
                          : py::array(py::reinterpret_borrow<py::object>(object));
    if (py::isinstance<py::array_t<double>>(array))
        return array;
    if (!is_real_kind(array.dtype().kind()))
        throw py::type_error(std::string(function) + ": " + name + " has dtype " +
                             py::str(array.dtype()).cast<std::string>() +
                             "; tarnvell computes with real numbers only (float64)");
    return py::array_t<double, py::array::forcecast>(array);
}

std::string shape_text(const py::array& array)
{
    std::string text = "(";
    for (py::ssize_t d = 0; d < array.ndim(); ++d) {
        if (d > 0)
            text += ", ";
        text += std::to_string(array.shape(d));
    }
    return text + (array.ndim() == 1 ? ",)" : ")");
}

MatrixView matrix_at(const py::array& array, std::ptrdiff_t offset)
{
    const py::ssize_t d = array.ndim();
    return {static_cast<const char*>(array.data()) + offset, array.shape(d - 2), array.shape(d - 1),
            array.strides(d - 2), array.strides(d - 1)};
}

MatrixView vector_as_row(const py::array& array)
{
    return {static_cast<const char*>(array.data()), 1, array.shape(0), 0, array.strides(0)};
}

MatrixView vector_as_column(const py::array& array) { return vector_as_row(array).transposed(); }

py::array_t<double> new_result(const std::vector<py::ssize_t>& shape) { return py::array_t<double>(shape); }

OutputView result_matrix(py::array_t<double>& result, std::ptrdiff_t index, std::ptrdiff_t rows,
                         std::ptrdiff_t cols)
{
    const std::ptrdiff_t step = sizeof(double);
    char* data = reinterpret_cast<char*>(result.mutable_data()) + index * rows * cols * step;
    return {data, rows, cols, cols * step, step};
}

void check_int_size(py::ssize_t size, const char* function, const char* name, const py::array& array)
{
    if (size > INT_MAX)
        throw py::value_error(std::string(function) + ": " + name + " has shape " + shape_text(array) +
                              "; tarnvell's sizes are int, at most " + std::to_string(INT_MAX));
}

} // namespace tarnvell_python
