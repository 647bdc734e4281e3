// dot, norm and cosine: the library's Vector dot product, norma and V_cos.
#include <tarnvell/tarnvell.hpp>

#include <string>

#include "columns.hpp"
#include "functions.hpp"
#include "operands.hpp"

namespace tarnvell_python {

namespace {

py::array vector_operand(py::handle object, const char* function, const char* name)
{
    py::array v = real_array(object, function, name);
    if (v.ndim() != 1)
        throw py::value_error(std::string(function) + ": " + name + " has shape " + shape_text(v) +
                              "; it must be 1-D");
    check_int_size(v.shape(0), function, name, v);
    return v;
}

// Both vectors, of one size.
void check_same_size(const py::array& x, const py::array& y, const char* function)
{
    if (x.shape(0) != y.shape(0))
        throw py::value_error(std::string(function) + ": shapes " + shape_text(x) + " and " + shape_text(y) +
                              " do not match");
}

tarnvell::Vector to_vector(const py::array& v)
{
    tarnvell::Vector r(static_cast<int>(v.shape(0)));
    copy_into(vector_as_column(v), r);
    return r;
}

} // namespace

py::object dot(py::handle x_object, py::handle y_object)
{
    const py::array x = vector_operand(x_object, "dot", "x"), y = vector_operand(y_object, "dot", "y");
    check_same_size(x, y, "dot");
    double s;
    {
        py::gil_scoped_release released;
        s = to_vector(x) * to_vector(y);
    }
    return py::float_(s);
}

py::object norm(py::handle x_object)
{
    const py::array x = vector_operand(x_object, "norm", "x");
    double s;
    {
        py::gil_scoped_release released;
        s = to_vector(x).norma();
    }
    return py::float_(s);
}

py::object cosine(py::handle x_object, py::handle y_object)
{
    const py::array x = vector_operand(x_object, "cosine", "x"), y = vector_operand(y_object, "cosine", "y");
    check_same_size(x, y, "cosine");
    double s;
    {
        py::gil_scoped_release released;
        s = tarnvell::V_cos(to_vector(x), to_vector(y));
    }
    return py::float_(s);
}

} // namespace tarnvell_python
