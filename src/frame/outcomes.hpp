// How the C++ types report what an operation returned: their own failure forms.
// Each type checks the shapes whose failure form is its own before it allocates
// its result, so what reaches here is a success, a zero pivot or a lack of memory.
#ifndef TARNVELL_SRC_FRAME_OUTCOMES_HPP
#define TARNVELL_SRC_FRAME_OUTCOMES_HPP

#include <new>

#include "frame/failure.hpp"
#include "frame/messages.hpp"
#include "operations/outcome.hpp"

namespace tarnvell {
namespace failure {

// Returns on ok; throws the zero-pivot or rectangle text for singular or
// not_square, as the inversion always has, and std::bad_alloc for the rest: an
// operation that could not have its memory, or (never, for the shapes the types
// pass) one that refused them.
inline void raise_unless_ok(operations::Outcome outcome)
{
    switch (outcome) {
    case operations::Outcome::ok:
        return;
    case operations::Outcome::singular:
        raise(messages::zero_pivot);
    case operations::Outcome::not_square:
        raise(messages::rectangle_inversion);
    default:
        throw std::bad_alloc();
    }
}

} // namespace failure
} // namespace tarnvell

#endif
