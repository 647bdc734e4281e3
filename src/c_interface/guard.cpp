/*
 * Checks dimensions with arithmetic that cannot overflow, and maps thrown message pointers to
 * status codes.
 */
#include "c_interface/guard.hpp"

#include <cstddef>
#include <limits>

#include "frame/messages.hpp"

namespace tarnvell {
namespace c_interface {

bool fits(std::initializer_list<int> dimensions) noexcept
{
    bool empty = false;
    for (int d : dimensions) {
        if (d < 0)
            return false;
        empty = empty || d == 0;
    }
    // Returning here keeps a zero out of the division below; a negative dimension after the zero
    // has already been refused.
    if (empty)
        return true;
    constexpr std::size_t limit =
        static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(double);
    std::size_t count = 1;
    for (int d : dimensions) {
        const std::size_t factor = static_cast<std::size_t>(d);
        // Dividing avoids a wrapped product: with 64-bit sizes, {2^30, 2^30} fails since 2^30 >
        // 2^30 - 1.
        if (count > limit / factor)
            return false;
        count *= factor;
    }
    return true;
}

tarnvell_status status_of(const char* message) noexcept
{
    // Compares addresses, not text, so the thrown pointer must be this very constant.
    if (message == messages::zero_pivot)
        return TARNVELL_SINGULAR;
    if (message == messages::rectangle_inversion)
        return TARNVELL_NOT_SQUARE;
    return TARNVELL_SIZES_DIFFER;
}

} // namespace c_interface
} // namespace tarnvell
