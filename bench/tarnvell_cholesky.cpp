// The library's Cholesky factorization and solve, through the C interface: the
// factor into an array of its own, the solve from a factor made beforehand.
#include <tarnvell/tarnvell.h>

#include <benchmark/benchmark.h>

#include <memory>

#include "cholesky_cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"

namespace bench {

void add_tarnvell_cholesky()
{
    for (int n : cholesky_sizes()) {
        const std::string shape = std::to_string(n);
        add_case("cholesky", "tarnvell", shape, cholesky_flops(n), [n] {
            return timed(std::make_shared<CholeskyOperands>(cholesky_operands(n)), [n](CholeskyOperands& s) {
                tarnvell_cholesky(1, n, n, s.a.data(), 0, 1, n, s.l.data(), 0, 1, n, nullptr);
                benchmark::ClobberMemory();
            });
        });
        add_case("cholesky-solve", "tarnvell", shape, cholesky_solve_flops(n), [n] {
            auto operands = std::make_shared<CholeskyOperands>(cholesky_operands(n));
            tarnvell_cholesky(1, n, n, operands->a.data(), 0, 1, n, operands->l.data(), 0, 1, n, nullptr);
            return timed(operands, [n](CholeskyOperands& s) {
                tarnvell_cholesky_solve(1, n, 1, s.l.data(), 0, 1, n, s.b.data(), 0, 1, n, s.x.data(), 0, 1,
                                        n);
                benchmark::ClobberMemory();
            });
        });
    }
}

} // namespace bench
