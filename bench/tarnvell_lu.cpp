// The library's LU factorization and solution through its C interface, out of
// place (the factors written beside the operand, which stays). The rate of "lu"
// compares with the product's, "gemm/tarnvell/2048", through their flop/s.
#include <tarnvell/tarnvell.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "lu_cases.hpp"

namespace bench {

namespace {

struct System {
    int n;
    std::vector<double> a, b, lu, x;
    std::vector<int> pivots;
};

std::shared_ptr<System> system(int n)
{
    const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    return std::make_shared<System>(System{
        n, values(count, seed_a), values(static_cast<std::size_t>(n), seed_b), std::vector<double>(count),
        std::vector<double>(static_cast<std::size_t>(n)), std::vector<int>(static_cast<std::size_t>(n))});
}

void factor(System& s)
{
    tarnvell_lu_factor(1, s.n, s.n, s.a.data(), 0, 1, s.n, s.lu.data(), 0, 1, s.n, s.pivots.data(), 0);
    benchmark::ClobberMemory();
}

void solve(System& s)
{
    tarnvell_solve_lu(1, s.n, s.n, 1, s.a.data(), 0, 1, s.n, s.b.data(), 0, 1, s.n, s.x.data(), 0, 1, s.n,
                      nullptr);
    benchmark::ClobberMemory();
}

// The factors in the caller's storage, then the solution from them: the same bits
// as solve, without the call's own n x n working storage.
void factor_then_solve(System& s)
{
    tarnvell_lu_factor(1, s.n, s.n, s.a.data(), 0, 1, s.n, s.lu.data(), 0, 1, s.n, s.pivots.data(), 0);
    tarnvell_lu_solve(1, s.n, 1, s.lu.data(), 0, 1, s.n, s.pivots.data(), 0, s.b.data(), 0, 1, s.n,
                      s.x.data(), 0, 1, s.n, nullptr);
    benchmark::ClobberMemory();
}

} // namespace

void add_tarnvell_lu()
{
    for (int n : lu_sizes()) {
        const std::string shape = std::to_string(n);
        add_case("lu", "tarnvell", shape, lu_flops(n), [n] { return timed(system(n), factor); });
        add_case("lu-solve", "tarnvell", shape, lu_solve_flops(n), [n] { return timed(system(n), solve); });
        add_case("lu-solve", "tarnvell-factored", shape, lu_solve_flops(n),
                 [n] { return timed(system(n), factor_then_solve); });
    }
    for (int m : lu_small_sizes())
        add_case("lu-solve-small", "tarnvell", std::to_string(m), lu_solve_flops(m),
                 [m] { return timed(system(m), solve); });
}

} // namespace bench
