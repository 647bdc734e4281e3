// dot, norm and cosine: the C interface's functions of vectors, read in place.
#include <tarnvell/tarnvell.h>

#include <string>

#include "functions.hpp"
#include "gil.hpp"
#include "operands.hpp"
#include "status.hpp"

namespace tarnvell_python {

namespace {

py::array vector_operand(py::handle object, const char* function, const char* name)
{
    py::array v = operand_array(object, function, name);
    if (v.ndim() != 1)
        throw py::value_error(std::string(function) + ": " + name + " has shape " + shape_text(v) +
                              "; it must be 1-D");
    check_int_size(v.shape(0), function, name, v);
    return v;
}

// The C interface's function of two vectors of one size.
template <class Function>
py::object of_two_vectors(py::handle x_object, py::handle y_object, const char* function, Function f)
{
    const py::array x = vector_operand(x_object, function, "x"), y = vector_operand(y_object, function, "y");
    if (x.shape(0) != y.shape(0))
        throw py::value_error(std::string(function) + ": shapes " + shape_text(x) + " and " + shape_text(y) +
                              " do not match");
    const int n = static_cast<int>(x.shape(0));
    double s;
    check(computed(n, [&] {
        return f(n, operand_data(x), element_stride(x, 0), operand_data(y), element_stride(y, 0), &s);
    }));
    return py::float_(s);
}

} // namespace

py::object dot(py::handle x_object, py::handle y_object)
{
    return of_two_vectors(x_object, y_object, "dot", tarnvell_dot_strided);
}

py::object norm(py::handle x_object)
{
    const py::array x = vector_operand(x_object, "norm", "x");
    const int n = static_cast<int>(x.shape(0));
    double s;
    check(computed(n, [&] { return tarnvell_norm_strided(n, operand_data(x), element_stride(x, 0), &s); }));
    return py::float_(s);
}

py::object cosine(py::handle x_object, py::handle y_object)
{
    return of_two_vectors(x_object, y_object, "cosine", tarnvell_cosine_strided);
}

} // namespace tarnvell_python
