// The three ways the library reports a failure.
#ifndef TARNVELL_SRC_FRAME_FAILURE_HPP
#define TARNVELL_SRC_FRAME_FAILURE_HPP

namespace tarnvell {
namespace failure {

// Writes the message to standard error, flushes every output stream the process
// has (so earlier output is not lost) and ends the process at once with status 1.
[[noreturn]] void exit_with(const char* message);

// Writes the message to standard error; the caller goes on.
void report(const char* message);

// Throws the message text itself as a `const char*`.
[[noreturn]] void raise(const char* message);

} // namespace failure
} // namespace tarnvell

#endif
