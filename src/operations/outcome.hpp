// What an operation reports, and the wrapper every operation runs its computation
// in: nothing it calls escapes as an exception. Every operation also computes in
// IEEE's default floating-point mode, whatever the caller set
// (frame/floating_point_mode.hpp), and gives the caller's mode back.
#ifndef TARNVELL_SRC_OPERATIONS_OUTCOME_HPP
#define TARNVELL_SRC_OPERATIONS_OUTCOME_HPP

#include <cstddef>
#include <new>

namespace tarnvell {
namespace operations {

enum class Outcome {
    ok,                    // the result is written
    singular,              // a pivot was exactly zero
    not_square,            // the matrix to invert or solve with is not square
    sizes,                 // the operands' and the result's shapes do not fit together
    out_of_range,          // a size is negative, or an array could not be addressed
    out_of_memory,         // the working storage could not be allocated; nothing is kept
    internal_error,        // anything else the computation raised
    not_positive_definite, // a Cholesky pivot was not greater than zero, or NaN
    rank_deficient,        // a diagonal entry of R was exactly zero, or more columns than rows
};

// Runs computation (returning an Outcome) and turns whatever it throws into the
// outcome for it.
template <class Computation> Outcome guarded(Computation computation) noexcept
{
    try {
        return computation();
    } catch (const std::bad_alloc&) {
        return Outcome::out_of_memory;
    } catch (...) {
        return Outcome::internal_error;
    }
}

// Runs one(t) for t from 0 to count - 1 until one does not return ok: that
// outcome, its index in *failed (when failed is given); else ok.
template <class One> Outcome each_until_failure(std::ptrdiff_t count, std::ptrdiff_t* failed, One one)
{
    for (std::ptrdiff_t t = 0; t < count; ++t) {
        const Outcome outcome = one(t);
        if (outcome != Outcome::ok) {
            if (failed)
                *failed = t;
            return outcome;
        }
    }
    return Outcome::ok;
}

} // namespace operations
} // namespace tarnvell

#endif
