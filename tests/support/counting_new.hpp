// Control of the test program's replacement for the global operator new and
// operator new[] (every form, aligned and nothrow included): it counts the
// allocations and can be told to fail the n-th one with std::bad_alloc.
//
// The library and its callers share the global allocator, so a program linking
// counting_new.cpp sees every allocation the library makes, whatever code makes it.
#ifndef TARNVELL_TESTS_COUNTING_NEW_HPP
#define TARNVELL_TESTS_COUNTING_NEW_HPP

#include <cstddef>

namespace counting_new {

// Allocations made and not yet released.
long long live();
// Starts a new count: the n-th allocation from now on (1 for the next one) fails,
// and only that one; 0 fails none.
void fail_at(long long n);
// Allocations attempted since the last fail_at, the failed one included.
long long attempted();
// Those of them of at least large_bytes.
constexpr std::size_t large_bytes = std::size_t{64} << 10;
long long attempted_large();

} // namespace counting_new

#endif
