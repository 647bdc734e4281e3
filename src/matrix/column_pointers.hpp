// A matrix's column addresses as a plain table, for the kernels' column form. Up
// to inline_columns of them live inside the object, so small shapes take no heap
// allocation for it; wider matrices keep the table on the heap.
#ifndef TARNVELL_SRC_MATRIX_COLUMN_POINTERS_HPP
#define TARNVELL_SRC_MATRIX_COLUMN_POINTERS_HPP

#include <tarnvell/tarnvell.hpp>

#include <array>
#include <type_traits>
#include <vector>

#include "frame/access.hpp"

namespace tarnvell {
namespace detail {

// T is double for a matrix the kernels write, const double for one they read.
template <class T> class ColumnPointers {
public:
    using Source = std::conditional_t<std::is_const<T>::value, const Matrix, Matrix>;

    explicit ColumnPointers(Source& m)
    {
        const int cols = m.cols();
        T** table = local.data();
        if (cols > inline_columns) {
            heap.resize(static_cast<std::size_t>(cols));
            table = heap.data();
        }
        for (int j = 0; j < cols; ++j)
            table[j] = Access::column(m, j);
        start = table;
    }
    ColumnPointers(const ColumnPointers&) = delete;
    ColumnPointers& operator=(const ColumnPointers&) = delete;

    T* const* data() const { return start; }

    static constexpr int inline_columns = 64;

private:
    std::array<T*, inline_columns> local;
    std::vector<T*> heap;
    T* const* start;
};

} // namespace detail
} // namespace tarnvell

#endif
