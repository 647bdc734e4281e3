// dot, norm and cosine: the library's Vector dot product, norma and V_cos.
#include <tarnvell/tarnvell.hpp>

#include <string>

#include "columns.hpp"
#include "functions.hpp"
#include "operand_copies.hpp"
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

// The library's copy of the vector, in the kept storage of operand `slot`.
const tarnvell::Vector& copy_of(const py::array& v, OperandCopies& copies, int slot)
{
    tarnvell::Vector& copy = copies.vector(slot, static_cast<int>(v.shape(0)));
    copy_into(vector_as_column(v), copy);
    return copy;
}

// The library's function of two vectors of one size, computed without the GIL.
template <class Function>
py::object of_two_vectors(py::handle x_object, py::handle y_object, const char* function, Function f)
{
    const py::array x = vector_operand(x_object, function, "x"), y = vector_operand(y_object, function, "y");
    check_same_size(x, y, function);
    OperandCopies copies;
    double s;
    {
        py::gil_scoped_release released;
        s = f(copy_of(x, copies, 0), copy_of(y, copies, 1));
    }
    return py::float_(s);
}

} // namespace

py::object dot(py::handle x_object, py::handle y_object)
{
    return of_two_vectors(x_object, y_object, "dot",
                          [](const tarnvell::Vector& x, const tarnvell::Vector& y) { return x * y; });
}

py::object norm(py::handle x_object)
{
    const py::array x = vector_operand(x_object, "norm", "x");
    OperandCopies copies;
    double s;
    {
        py::gil_scoped_release released;
        s = copy_of(x, copies, 0).norma();
    }
    return py::float_(s);
}

py::object cosine(py::handle x_object, py::handle y_object)
{
    return of_two_vectors(x_object, y_object, "cosine", tarnvell::V_cos);
}

} // namespace tarnvell_python
