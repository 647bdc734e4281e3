// The Cholesky cases' sizes and operands: a symmetric positive definite matrix (a
// symmetric one of values in [-1, 1) whose diagonal n dominates) and one right side.
#ifndef TARNVELL_BENCH_CHOLESKY_CASES_HPP
#define TARNVELL_BENCH_CHOLESKY_CASES_HPP

#include <cstddef>
#include <vector>

#include "cases.hpp"

namespace bench {

inline std::vector<int> cholesky_sizes() { return {16, 64, 256, 1024, 2048}; }
// Nominal operation counts: the factorization n^3 / 3, a solve with its factor 2 n^2.
inline double cholesky_flops(int n) { return static_cast<double>(n) * n * n / 3.0; }
inline double cholesky_solve_flops(int n) { return 2.0 * n * n; }

// The n x n matrix by columns.
inline std::vector<double> spd_matrix(int n)
{
    const std::size_t size = static_cast<std::size_t>(n);
    std::vector<double> a = values(size * size, seed_a);
    for (std::size_t j = 0; j < size; ++j) {
        for (std::size_t i = 0; i < j; ++i)
            a[i + j * size] = a[j + i * size];
        a[j + j * size] = n;
    }
    return a;
}

// The operands of one case: the matrix, its factor's room, a right side and the
// solution's room.
struct CholeskyOperands {
    std::vector<double> a, l, b, x;
};

inline CholeskyOperands cholesky_operands(int n)
{
    const std::size_t size = static_cast<std::size_t>(n);
    return {spd_matrix(n), std::vector<double>(size * size), values(size, seed_b), std::vector<double>(size)};
}

} // namespace bench

#endif
