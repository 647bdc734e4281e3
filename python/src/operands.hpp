// The operands of a call: Python objects turned into float64 arrays, and strided
// windows on their matrices and vectors.
#ifndef TARNVELL_PYTHON_OPERANDS_HPP
#define TARNVELL_PYTHON_OPERANDS_HPP

#include <pybind11/numpy.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace tarnvell_python {

namespace py = pybind11;

// The object as a float64 array, as np.asarray(object, dtype=float) gives it
// (lists, booleans, integers and other real floats converted, any memory order and
// strides kept); complex, object, string and other non-real arrays raise TypeError
// naming the function and the operand. No copy when it already is a native float64
// array.
py::array real_array(py::handle object, const char* function, const char* name);

// The shape as numpy writes a tuple: "(2, 3)", "(3,)", "()".
std::string shape_text(const py::array& array);

// A window on float64 data: element (i, j) is at data + i * row_step + j * col_step
// bytes. Steps may be negative or zero; elements need not be aligned.
struct MatrixView {
    const char* data;
    std::ptrdiff_t rows, cols;
    std::ptrdiff_t row_step, col_step;

    double at(std::ptrdiff_t i, std::ptrdiff_t j) const
    {
        double x;
        std::memcpy(&x, data + i * row_step + j * col_step, sizeof x);
        return x;
    }
    MatrixView transposed() const { return {data, cols, rows, col_step, row_step}; }
    // Whether each column's elements lie one after another.
    bool columns_contiguous() const
    {
        return rows <= 1 || row_step == static_cast<std::ptrdiff_t>(sizeof(double));
    }
};

// The same for a result being written.
struct OutputView {
    char* data;
    std::ptrdiff_t rows, cols;
    std::ptrdiff_t row_step, col_step;

    void put(std::ptrdiff_t i, std::ptrdiff_t j, double x) const
    {
        std::memcpy(data + i * row_step + j * col_step, &x, sizeof x);
    }
    OutputView transposed() const { return {data, cols, rows, col_step, row_step}; }
    bool columns_contiguous() const
    {
        return rows <= 1 || row_step == static_cast<std::ptrdiff_t>(sizeof(double));
    }
};

// The matrix of the last two dimensions at byte offset `offset`; a 1-D array is the
// one-row matrix (as_row) or the one-column matrix.
MatrixView matrix_at(const py::array& array, std::ptrdiff_t offset);
MatrixView vector_as_row(const py::array& array);
MatrixView vector_as_column(const py::array& array);

// A new C-order float64 array of the shape.
py::array_t<double> new_result(const std::vector<py::ssize_t>& shape);

// The C-order result's matrix number `index` of rows x cols.
OutputView result_matrix(py::array_t<double>& result, std::ptrdiff_t index, std::ptrdiff_t rows,
                         std::ptrdiff_t cols);

// Raises ValueError when a size is beyond the library's int.
void check_int_size(py::ssize_t size, const char* function, const char* name, const py::array& array);

} // namespace tarnvell_python

#endif
