// The C interface's status for each outcome of an operation: the one place that
// says what an outcome means to a C caller.
#ifndef TARNVELL_SRC_C_INTERFACE_STATUS_HPP
#define TARNVELL_SRC_C_INTERFACE_STATUS_HPP

#include <tarnvell/tarnvell.h>

#include "operations/outcome.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace c_interface {

inline tarnvell_status status_of(operations::Outcome outcome) noexcept
{
    switch (outcome) {
    case operations::Outcome::ok:
        return TARNVELL_OK;
    case operations::Outcome::singular:
        return TARNVELL_SINGULAR;
    case operations::Outcome::not_square:
        return TARNVELL_NOT_SQUARE;
    case operations::Outcome::sizes:
        return TARNVELL_SIZES_DIFFER;
    case operations::Outcome::out_of_range:
        return TARNVELL_SIZE_OUT_OF_RANGE;
    case operations::Outcome::out_of_memory:
        return TARNVELL_OUT_OF_MEMORY;
    case operations::Outcome::not_positive_definite:
        return TARNVELL_NOT_POSITIVE_DEFINITE;
    case operations::Outcome::rank_deficient:
        return TARNVELL_RANK_DEFICIENT;
    case operations::Outcome::internal_error:
        break;
    }
    return TARNVELL_INTERNAL_ERROR;
}

// The status of a batched call whose first failing matrix, if any, is failed_at:
// its index given to the caller who asked (failed not null) when one was singular,
// not positive definite or rank deficient.
inline tarnvell_status status_of_batch(operations::Outcome outcome, operations::Index failed_at,
                                       int* failed) noexcept
{
    const bool matrix_failed = outcome == operations::Outcome::singular ||
                               outcome == operations::Outcome::not_positive_definite ||
                               outcome == operations::Outcome::rank_deficient;
    if (matrix_failed && failed)
        *failed = static_cast<int>(failed_at);
    return status_of(outcome);
}

} // namespace c_interface
} // namespace tarnvell

#endif
