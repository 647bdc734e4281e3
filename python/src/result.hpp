// Where a call's result goes: a new float64 array, or the caller's `out`.
#ifndef TARNVELL_PYTHON_RESULT_HPP
#define TARNVELL_PYTHON_RESULT_HPP

#include <pybind11/numpy.h>

#include <initializer_list>
#include <vector>

namespace tarnvell_python {

namespace py = pybind11;

// The array the C interface writes a result of the shape into. Without out (None),
// a new C-order array. With out, a float64 numpy array of exactly that shape and
// writeable (TypeError, ValueError otherwise, naming the function): out itself when
// the C interface can address it in doubles and it shares no memory with an
// operand, else a new array copied into out by finish(), so that an out that is
// also an operand (inv(a, out=a)) is read whole before it is written.
class Result {
public:
    Result(py::handle out, const std::vector<py::ssize_t>& shape, const char* function,
           std::initializer_list<const py::array*> operands);

    py::array_t<double>& array() { return target_; }
    double* data() { return target_.mutable_data(); }
    // out, with the temporary copied into it, or the new array.
    py::object finish();

private:
    py::object out_;
    py::array_t<double> target_;
};

// A scalar result: numpy.float64(s), or s written into out, a 0-d float64 array,
// which is returned.
py::object scalar_result(double s, py::handle out, const char* function);

} // namespace tarnvell_python

#endif
