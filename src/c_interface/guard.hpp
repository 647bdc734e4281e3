// What every function of the C interface does around its computation: the size
// check made before any library call, and the translation of the library's
// thrown failures into status codes.
#ifndef TARNVELL_SRC_C_INTERFACE_GUARD_HPP
#define TARNVELL_SRC_C_INTERFACE_GUARD_HPP

#include <tarnvell/tarnvell.h>

#include <initializer_list>
#include <new>

namespace tarnvell {
namespace c_interface {

// True when no dimension is negative and an array of their product's doubles can
// exist: its size in bytes fits in std::ptrdiff_t, so every offset into it does.
bool fits(std::initializer_list<int> dimensions) noexcept;

// The status of a message the library threw.
tarnvell_status status_of(const char* message) noexcept;

// Runs the computation, which writes its result: TARNVELL_OK, or the status of what
// it threw. The library throws nothing else; anything else would end the process
// here rather than unwind into C.
template <class Computation> tarnvell_status guarded(Computation computation) noexcept
{
    try {
        computation();
        return TARNVELL_OK;
    } catch (const char* message) {
        return status_of(message);
    } catch (const std::bad_alloc&) {
        return TARNVELL_OUT_OF_MEMORY;
    }
}

} // namespace c_interface
} // namespace tarnvell

#endif
