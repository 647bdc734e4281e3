// tarnvell_call_timer: the library's calls timed alone, on operands built once, for
// the Python benchmark to set beside the package's calls in the same process. Each
// function builds the library's operands from numpy arrays, makes `count` calls in a
// loop and returns the seconds they took together.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <tarnvell/tarnvell.hpp>

#include <chrono>
#include <vector>

namespace py = pybind11;

namespace {

tarnvell::Matrix to_matrix(const py::array_t<double>& a, py::ssize_t offset = 0)
{
    const py::ssize_t d = a.ndim();
    tarnvell::Matrix m(static_cast<int>(a.shape(d - 2)), static_cast<int>(a.shape(d - 1)));
    const double* data = a.data() + offset;
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j)
            m(i, j) = data[i * m.cols() + j];
    return m;
}

tarnvell::Vector to_vector(const py::array_t<double>& v)
{
    tarnvell::Vector r(static_cast<int>(v.shape(0)));
    for (int i = 0; i < r.size(); ++i)
        r[i] = v.data()[i];
    return r;
}

template <class Call> double seconds(int count, Call call)
{
    py::gil_scoped_release released;
    const auto start = std::chrono::steady_clock::now();
    for (int c = 0; c < count; ++c)
        call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;

} // namespace

PYBIND11_MODULE(tarnvell_call_timer, m)
{
    m.def("inv", [](const Array& a, int count) {
        const tarnvell::Matrix operand = to_matrix(a);
        return seconds(count, [&] { const tarnvell::Matrix r = ~operand; });
    });
    m.def("solve", [](const Array& a, const Array& b, int count) {
        const tarnvell::SystemEq system(to_matrix(a), to_vector(b));
        return seconds(count, [&] { const tarnvell::Vector x = system.SolveSystem(); });
    });
    m.def("matmul", [](const Array& a, const Array& b, int count) {
        const tarnvell::Matrix left = to_matrix(a), right = to_matrix(b);
        return seconds(count, [&] { const tarnvell::Matrix c = left * right; });
    });
    // A stack (s, n, n): each call inverts every matrix of it.
    m.def("inv_stack", [](const Array& a, int count) {
        std::vector<tarnvell::Matrix> operands;
        const py::ssize_t size = a.shape(1) * a.shape(2);
        for (py::ssize_t s = 0; s < a.shape(0); ++s)
            operands.push_back(to_matrix(a, s * size));
        return seconds(count, [&] {
            for (const tarnvell::Matrix& operand : operands)
                const tarnvell::Matrix r = ~operand;
        });
    });
}
