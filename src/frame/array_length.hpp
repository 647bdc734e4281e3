// Counts of the public interface (signed int) as array lengths for new[].
#ifndef TARNVELL_SRC_FRAME_ARRAY_LENGTH_HPP
#define TARNVELL_SRC_FRAME_ARRAY_LENGTH_HPP

#include <cstddef>
#include <new>

namespace tarnvell {
namespace detail {

// The count itself; a negative count throws std::bad_array_new_length, as a
// negative array size does.
inline int checked_count(int count)
{
    if (count < 0)
        throw std::bad_array_new_length();
    return count;
}

// The length of an array of count elements, checked as by checked_count.
inline std::size_t array_length(int count) { return static_cast<std::size_t>(checked_count(count)); }

} // namespace detail
} // namespace tarnvell

#endif
