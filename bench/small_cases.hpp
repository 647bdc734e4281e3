// The small-shape family: n x n operands for n = 2 to 64, where a call costs
// little more than its allocations. Each case allocates its result as callers see
// it; the library's `a + b` of the same shape is the floor a product cannot go
// below (the same 2n + 1 allocations and one trivial pass).
#ifndef TARNVELL_BENCH_SMALL_CASES_HPP
#define TARNVELL_BENCH_SMALL_CASES_HPP

#include <vector>

namespace bench {

inline std::vector<int> small_sizes() { return {2, 3, 4, 8, 16, 32, 64}; }

} // namespace bench

#endif
