// The LU cases' shapes and operation counts, shared by every implementation.
#ifndef TARNVELL_BENCH_LU_CASES_HPP
#define TARNVELL_BENCH_LU_CASES_HPP

#include <vector>

namespace bench {

// The factorization ("lu") and the solution of a system with one right side
// through it ("lu-solve"), n x n.
inline std::vector<int> lu_sizes() { return {1024, 2048}; }
// "lu-solve-small": the same on small systems, where the call's overhead shows.
inline std::vector<int> lu_small_sizes() { return {4, 8, 16}; }

inline double lu_flops(int n) { return 2.0 / 3.0 * n * n * n; }
inline double lu_solve_flops(int n) { return lu_flops(n) + 2.0 * n * n; }

} // namespace bench

#endif
