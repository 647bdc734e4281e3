// The messages of the status codes.
#include <tarnvell/tarnvell.h>

#include "frame/messages.hpp"

// Takes an int so that a value outside the enumeration still gets a text, through the default
// case. The strings are constants that the caller must not free.
const char* tarnvell_status_message(int status)
{
    switch (status) {
    case TARNVELL_OK:
        return "success";
    case TARNVELL_SINGULAR:
        // This case and the next reuse the library's own message constants, so C callers read the
        // same words that C++ callers catch.
        return tarnvell::messages::zero_pivot;
    case TARNVELL_NOT_SQUARE:
        return tarnvell::messages::rectangle_inversion;
    case TARNVELL_SIZES_DIFFER:
        return "the operands' sizes do not fit together";
    case TARNVELL_SIZE_OUT_OF_RANGE:
        return "a size is negative or an array is too large";
    case TARNVELL_OUT_OF_MEMORY:
        return "out of memory";
    case TARNVELL_INTERNAL_ERROR:
        return "internal error";
    case TARNVELL_NOT_POSITIVE_DEFINITE:
        return "not positive definite";
    case TARNVELL_RANK_DEFICIENT:
        return "rank deficient";
    default:
        return "unknown status";
    }
}
