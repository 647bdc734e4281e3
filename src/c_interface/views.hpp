// The caller's arrays as the operations layer's views.
#ifndef TARNVELL_SRC_C_INTERFACE_VIEWS_HPP
#define TARNVELL_SRC_C_INTERFACE_VIEWS_HPP

#include <cstddef>

#include "operations/views.hpp"

namespace tarnvell {
namespace c_interface {

using operations::Index;

// A rows x cols matrix with the given strides.
template <class T>
operations::MatrixView<T> matrix(int rows, int cols, T* data, std::ptrdiff_t row_stride,
                                 std::ptrdiff_t col_stride)
{
    return operations::MatrixView<T>::strided(rows, cols, data, row_stride, col_stride);
}

// A rows x cols matrix stored by columns, one after another: the 1.1 functions'.
template <class T> operations::MatrixView<T> by_columns(int rows, int cols, T* data)
{
    return matrix(rows, cols, data, 1, rows);
}

// A vector of size doubles at the stride.
template <class T> operations::VectorView<T> vector(int size, T* data, std::ptrdiff_t stride = 1)
{
    return {size, data, stride};
}

// count matrices of one layout, each step doubles after the previous one.
template <class T>
operations::Stack<T> stack(int count, const operations::MatrixView<T>& first, std::ptrdiff_t step)
{
    return {count, first, step};
}

} // namespace c_interface
} // namespace tarnvell

#endif
