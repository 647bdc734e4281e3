// The shape checks every operation makes before it computes.
#ifndef TARNVELL_SRC_OPERATIONS_SHAPES_HPP
#define TARNVELL_SRC_OPERATIONS_SHAPES_HPP

#include <cstddef>
#include <limits>

#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

// Whether an array of rows x cols doubles (count of them, for a stack) can exist:
// no size negative, its size in bytes within std::ptrdiff_t, so that every offset
// into it is one. Checked multiplications rather than divisions: a 64-bit division
// takes tens of cycles, and a small product makes six of these checks.
inline bool addressable(Index rows, Index cols, Index count = 1)
{
    if (rows < 0 || cols < 0 || count < 0)
        return false;
    if (rows == 0 || cols == 0 || count == 0)
        return true;
    constexpr Index limit = std::numeric_limits<Index>::max() / static_cast<Index>(sizeof(double));
    Index elements = 0, total = 0;
    return !__builtin_mul_overflow(rows, cols, &elements) &&
           !__builtin_mul_overflow(elements, count, &total) && total <= limit;
}

template <class T> bool addressable(const MatrixView<T>& m) { return addressable(m.rows, m.cols); }
template <class T> bool addressable(const VectorView<T>& v) { return addressable(v.size, 1); }
template <class T> bool addressable(const Stack<T>& s)
{
    return addressable(s.first.rows, s.first.cols, s.count);
}

} // namespace operations
} // namespace tarnvell

#endif
