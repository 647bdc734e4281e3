// Views of the caller's memory, the form every operation reads and writes.
//
// A matrix view is rows x cols doubles in one of two forms:
//   column table: element (i, j) at columns[j][i]     (the C++ Matrix's storage)
//   strided:      element (i, j) at data[i * row_stride + j * col_stride]
// Strides count doubles and may be negative or zero (a zero stride repeats one
// element, as a broadcast array does); a result's elements must be distinct. A
// vector view is size doubles at data[i * stride].
#ifndef TARNVELL_SRC_OPERATIONS_VIEWS_HPP
#define TARNVELL_SRC_OPERATIONS_VIEWS_HPP

#include <cstddef>

#include "kernels/gemm.hpp"

namespace tarnvell {
namespace operations {

using Index = std::ptrdiff_t;

template <class T> struct MatrixView {
    Index rows = 0, cols = 0;
    T* const* columns = nullptr;
    T* data = nullptr;
    Index row_stride = 0, col_stride = 0;

    static MatrixView table(Index rows, Index cols, T* const* columns)
    {
        return {rows, cols, columns, nullptr, 0, 0};
    }
    static MatrixView strided(Index rows, Index cols, T* data, Index row_stride, Index col_stride)
    {
        return {rows, cols, nullptr, data, row_stride, col_stride};
    }

    bool empty() const { return rows == 0 || cols == 0; }
    T* column(Index j) const { return columns ? columns[j] : data + j * col_stride; }
    T& operator()(Index i, Index j) const
    {
        return columns ? columns[j][i] : data[i * row_stride + j * col_stride];
    }
    // Whether each column's elements lie one after another, as the column kernels
    // read them.
    bool columns_contiguous() const { return columns || rows <= 1 || row_stride == 1; }
    // The transpose, read from the same memory; a strided view only.
    MatrixView transposed() const { return {cols, rows, nullptr, data, col_stride, row_stride}; }
    // `count` columns from column j.
    MatrixView columns_from(Index j, Index count) const
    {
        MatrixView v = *this;
        v.cols = count;
        if (columns)
            v.columns += j;
        else
            v.data += j * col_stride;
        return v;
    }
    // The view the product kernels take.
    kernels::View<T> kernel_view() const
    {
        return columns ? kernels::View<T>::table(columns)
                       : kernels::View<T>::strided(data, row_stride, col_stride);
    }
};

template <class T> struct VectorView {
    Index size = 0;
    T* data = nullptr;
    Index stride = 1;

    T& operator[](Index i) const { return data[i * stride]; }
    // The vector as a one-column matrix.
    MatrixView<T> as_column() const { return MatrixView<T>::strided(size, 1, data, stride, 0); }
};

using Input = MatrixView<const double>;
using Output = MatrixView<double>;

// A result read as an operand.
inline Input as_input(const Output& v)
{
    return {v.rows, v.cols, v.columns, v.data, v.row_stride, v.col_stride};
}
using InputVector = VectorView<const double>;
using OutputVector = VectorView<double>;

// count matrices of one shape, matrix t at first's element offset t * step
// (strided views; a step of 0 repeats one matrix).
template <class T> struct Stack {
    Index count = 0;
    MatrixView<T> first;
    Index step = 0;

    MatrixView<T> at(Index t) const
    {
        MatrixView<T> v = first;
        v.data += t * step;
        return v;
    }
};

using InputStack = Stack<const double>;
using OutputStack = Stack<double>;

} // namespace operations
} // namespace tarnvell

#endif
