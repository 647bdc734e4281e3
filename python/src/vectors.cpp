// dot, norm and cosine: the C interface's functions of vectors, read in place.
#include <tarnvell/tarnvell.h>

#include <string>
#include <vector>

#include "functions.hpp"
#include "gil.hpp"
#include "operands.hpp"
#include "result.hpp"
#include "stack.hpp"
#include "status.hpp"

namespace tarnvell_python {

namespace {

// Passing this check lets callers read shape(0) and cast it to int.
void check_vector(const py::array& v, const char* function, const char* name)
{
    if (v.ndim() != 1)
        throw py::value_error(std::string(function) + ": " + name + " has shape " + shape_text(v) +
                              "; it must be 1-D");
    check_int_size(v.shape(0), function, name, v);
}

// The C interface's function of two vectors of one size, x and y named in errors
// as the caller names them.
template <class Function>
py::object of_two_vectors(const py::array& x, const py::array& y, const char* const (&names)[2],
                          py::handle out, const char* function, Function f)
{
    check_vector(x, function, names[0]);
    check_vector(y, function, names[1]);
    // The sizes must be equal exactly; a vector of size 1 is not broadcast.
    if (x.shape(0) != y.shape(0))
        throw py::value_error(std::string(function) + ": shapes " + shape_text(x) + " and " + shape_text(y) +
                              " do not match");
    const int n = static_cast<int>(x.shape(0));
    double s;
    // check raises on a failing status, so s is read only after the function has succeeded and out
    // is left untouched by a failure.
    check(computed(n, [&] {
        return f(n, operand_data(x), element_stride(x, 0), operand_data(y), element_stride(y, 0), &s);
    }));
    // out is validated here, after the computation, so errors in the operands are reported before
    // errors in out.
    return scalar_result(s, out, function);
}

} // namespace

// The function name comes from the caller and appears in the error messages.
py::object vector_dot(py::handle a, py::handle b, py::handle out, const char* function)
{
    return of_two_vectors(operand_array(a, function, "a"), operand_array(b, function, "b"), {"a", "b"}, out,
                          function, tarnvell_dot_strided);
}

// Takes the norm along the last axis: a 1-D x gives a numpy.float64, and an x of more dimensions
// gives an array of its shape without the last one, so (4, 3) gives (4,).
py::object norm(py::handle x_object)
{
    const py::array x = operand_array(x_object, "norm", "x");
    if (x.ndim() == 0)
        throw py::value_error("norm: x has shape (); it must have an axis to take the norm along");
    const py::ssize_t size = x.shape(x.ndim() - 1);
    check_int_size(size, "norm", "x", x);
    const int n = static_cast<int>(size);
    const std::ptrdiff_t stride = element_stride(x, x.ndim() - 1);
    if (x.ndim() == 1) {
        double s;
        check(computed(n, [&] { return tarnvell_norm_strided(n, operand_data(x), stride, &s); }));
        return scalar_result(s, py::none(), "norm");
    }
    // Each vector is one item of the stack, with one trailing dimension of its own, so the
    // remaining dimensions are the result's shape.
    Stack stack = stack_of(x, 1);
    py::array_t<double> r = new_result(stack.shape);
    // Only an empty result returns early. With vectors of size 0 and a non-empty stack, the
    // library is still called for each entry.
    if (r.size() == 0)
        return std::move(r);
    // r has no trailing dimensions of its own: each item is one double. It becomes array 1, after
    // x as array 0.
    stack.add(r, 0);
    const double* const x_data = operand_data(x);
    double* const r_data = r.mutable_data();
    check(computed(static_cast<double>(stack.count()) * n, [&] {
        return for_each_run(stack, [&](const Run& run) {
            // The library's norm takes one vector per call, so the run is walked here, stepping x
            // and r by their own strides.
            for (int t = 0; t < run.count; ++t) {
                const tarnvell_status status =
                    tarnvell_norm_strided(n, x_data + run.offset[0] + t * run.step[0], stride,
                                          r_data + run.offset[1] + t * run.step[1]);
                // Returning the status ends the run, and for_each_run then stops and hands it to
                // check.
                if (status != TARNVELL_OK)
                    return status;
            }
            return TARNVELL_OK;
        });
    }));
    return std::move(r);
}

// Takes no out, so None is passed on and the result is a new numpy.float64.
py::object cosine(py::handle x, py::handle y)
{
    return of_two_vectors(operand_array(x, "cosine", "x"), operand_array(y, "cosine", "y"), {"x", "y"},
                          py::none(), "cosine", tarnvell_cosine_strided);
}

} // namespace tarnvell_python
