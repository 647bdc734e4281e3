// The column addresses of a view whose columns are contiguous, as the column
// kernels take them: the view's own table, or one built for a strided view, kept
// inside the object up to inline_columns columns so small shapes allocate nothing.
#ifndef TARNVELL_SRC_OPERATIONS_COLUMN_ADDRESSES_HPP
#define TARNVELL_SRC_OPERATIONS_COLUMN_ADDRESSES_HPP

#include <array>
#include <memory>

#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

template <class T> class ColumnAddresses {
public:
    // Room for the addresses of views of up to cols columns.
    explicit ColumnAddresses(Index cols)
        : heap(cols > inline_columns ? new T*[static_cast<std::size_t>(cols)] : nullptr),
          own(heap ? heap.get() : local.data())
    {}
    ColumnAddresses(const ColumnAddresses&) = delete;
    ColumnAddresses& operator=(const ColumnAddresses&) = delete;

    // The addresses of v's columns, valid until the next call.
    T* const* of(const MatrixView<T>& v)
    {
        if (v.columns)
            return v.columns;
        for (Index j = 0; j < v.cols; ++j)
            own[j] = v.data + j * v.col_stride;
        return own;
    }

    static constexpr Index inline_columns = 64;

private:
    std::array<T*, inline_columns> local;
    std::unique_ptr<T*[]> heap;
    T** const own;
};

} // namespace operations
} // namespace tarnvell

#endif
