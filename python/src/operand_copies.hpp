// The library's copies of a call's operands, kept by each thread for its next call.
//
// A call that made its copies and freed them at its end left glibc's heap top above
// its trim threshold (twice the largest mapped block freed so far), so glibc gave
// the top back to the system and the next call faulted every page of it in again:
// 430 page faults per product of two 256 x 256 matrices in a Python process,
// doubling its time, where a C++ program, its operands built once, pays none. Kept
// and reused, the copies' pages stay in use, and a call allocates only what the
// library's operation does and the result array. Reused storage also skips the
// allocations and the zeroing of a new Matrix.
#ifndef TARNVELL_PYTHON_OPERAND_COPIES_HPP
#define TARNVELL_PYTHON_OPERAND_COPIES_HPP

#include <tarnvell/tarnvell.hpp>

#include <cstddef>

namespace tarnvell_python {

// One call's copies, taken from the calling thread's kept storage. When the call
// ends, a copy of more than kept_bytes is freed (beyond 1024 x 1024 the faults are
// a small part of a call's time), the others are kept for the next call.
class OperandCopies {
public:
    static constexpr std::size_t kept_bytes = std::size_t(8) << 20;

    OperandCopies() = default;
    OperandCopies(const OperandCopies&) = delete;
    OperandCopies& operator=(const OperandCopies&) = delete;
    ~OperandCopies();

    // A rows x cols matrix for operand `slot` (0 or 1), its elements left from
    // earlier calls.
    tarnvell::Matrix& matrix(int slot, int rows, int cols);
    // A vector of n elements for operand `slot` (0 or 1), its elements left from
    // earlier calls.
    tarnvell::Vector& vector(int slot, int n);
    // A system of n equations, its elements left from earlier calls.
    tarnvell::SystemEq& system(int n);
};

} // namespace tarnvell_python

#endif
