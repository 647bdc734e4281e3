// Batched calls that fail at one matrix: the C interface reports the failing
// matrix's index within a run, and the stack's error names it by its place.
#ifndef TARNVELL_PYTHON_BATCHES_HPP
#define TARNVELL_PYTHON_BATCHES_HPP

#include <tarnvell/tarnvell.h>

#include "stack.hpp"
#include "status.hpp"

namespace tarnvell_python {

// A stack's status and, when one of its matrices failed, that matrix's place among
// the stack's matrices in C order.
struct BatchOutcome {
    tarnvell_status status;
    py::ssize_t failed;
};

// for_each_run, with call(run, &failed) handed the failing index of its run.
template <class Call> BatchOutcome for_each_run_noting_failure(const Stack& stack, Call call)
{
    py::ssize_t before = 0;
    int failed = 0;
    const tarnvell_status status = for_each_run(stack, [&](const Run& run) {
        const tarnvell_status run_status = call(run, &failed);
        if (run_status == TARNVELL_OK)
            before += run.count;
        return run_status;
    });
    return {status, before + failed};
}

// Raises the outcome's exception, naming the failed matrix of the stack.
inline void check(const BatchOutcome& outcome, const Stack& stack)
{
    if (outcome.status != TARNVELL_OK)
        raise_status(outcome.status, stack.shape, outcome.failed);
}

} // namespace tarnvell_python

#endif
