#include "result.hpp"

#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "operands.hpp"

namespace tarnvell_python {

namespace {

// The bytes from the lowest to past the highest element of a non-empty array.
struct ByteRange {
    std::uintptr_t low, high;
};

ByteRange byte_range(const py::array& array)
{
    auto low = reinterpret_cast<std::uintptr_t>(array.data());
    std::uintptr_t high = low + static_cast<std::uintptr_t>(array.itemsize());
    for (py::ssize_t d = 0; d < array.ndim(); ++d) {
        const py::ssize_t extent = (array.shape(d) - 1) * array.strides(d);
        if (extent < 0)
            low -= static_cast<std::uintptr_t>(-extent);
        else
            high += static_cast<std::uintptr_t>(extent);
    }
    return {low, high};
}

bool may_share_memory(const py::array& x, const py::array& y)
{
    if (x.size() == 0 || y.size() == 0)
        return false;
    const ByteRange a = byte_range(x), b = byte_range(y);
    return a.low < b.high && b.low < a.high;
}

// out as the float64 array of the shape; the errors name the function.
py::array_t<double> checked_out(py::handle out, const std::vector<py::ssize_t>& shape, const char* function)
{
    const std::string prefix = std::string(function) + ": out ";
    if (!py::isinstance<py::array>(out))
        throw py::type_error(prefix + "must be a numpy array, not " + Py_TYPE(out.ptr())->tp_name);
    const auto array = py::reinterpret_borrow<py::array>(out);
    if (!py::isinstance<py::array_t<double>>(array))
        throw py::type_error(prefix + "has dtype " + py::str(array.dtype()).cast<std::string>() +
                             "; the result is float64");
    if (!std::equal(shape.begin(), shape.end(), array.shape(), array.shape() + array.ndim()) ||
        static_cast<std::size_t>(array.ndim()) != shape.size())
        throw py::value_error(prefix + "has shape " + shape_text(array) + "; the result has shape " +
                              shape_text(shape));
    if (!array.writeable())
        throw py::value_error(prefix + "is read-only");
    return py::reinterpret_borrow<py::array_t<double>>(out);
}

// The array the C interface writes: a new one, or out when it may.
py::array_t<double> target_for(py::handle out, const std::vector<py::ssize_t>& shape, const char* function,
                               std::initializer_list<const py::array*> operands)
{
    if (out.is_none())
        return new_result(shape);
    py::array_t<double> target = checked_out(out, shape, function);
    if (!addressable_in_doubles(target))
        return new_result(shape);
    for (const py::array* operand : operands)
        if (may_share_memory(*operand, target))
            return new_result(shape);
    return target;
}

} // namespace

// The members are initialised from the start: a default array_t would allocate an
// empty numpy array at every call.
Result::Result(py::handle out, const std::vector<py::ssize_t>& shape, const char* function,
               std::initializer_list<const py::array*> operands)
    : out_(py::reinterpret_borrow<py::object>(out)), target_(target_for(out, shape, function, operands))
{}

py::object Result::finish()
{
    if (out_.is_none())
        return std::move(target_);
    if (target_.ptr() != out_.ptr())
        out_[py::ellipsis()] = target_;
    return out_;
}

py::object scalar_result(double s, py::handle out, const char* function)
{
    if (out.is_none()) {
        // A reference kept for the process's life, as numpy is never unloaded.
        static PyObject* const float64 =
            py::object(py::module_::import("numpy").attr("float64")).release().ptr();
        PyObject* const scalar = PyObject_CallFunction(float64, "d", s);
        if (scalar == nullptr)
            throw py::error_already_set();
        return py::reinterpret_steal<py::object>(scalar);
    }
    py::array_t<double> target = checked_out(out, {}, function);
    *target.mutable_data() = s;
    return py::reinterpret_borrow<py::object>(out);
}

} // namespace tarnvell_python
