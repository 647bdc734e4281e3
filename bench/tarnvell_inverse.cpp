// The library's inverse and linear-system solution, through its public interface.
#include <tarnvell/tarnvell.hpp>

#include <benchmark/benchmark.h>

#include <memory>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "tarnvell_operands.hpp"

namespace bench {

void add_tarnvell_inverse()
{
    for (int n : inverse_sizes()) {
        const std::string shape = std::to_string(n);
        // The operand has the same entries as the one in the OpenBLAS inverse case, because both
        // lay out the seed_a sequence by columns.
        add_case("inverse", "tarnvell", shape, inverse_flops(n), [n] {
            return timed(std::make_shared<tarnvell::Matrix>(matrix(n, n, seed_a)),
                         [](tarnvell::Matrix& a) { benchmark::DoNotOptimize(~a); });
        });
        // The system is assembled along with the operands, so the callable passed to timed
        // contains only SolveSystem().
        add_case("solve", "tarnvell", shape, solve_flops(n), [n] {
            return timed(std::make_shared<tarnvell::SystemEq>(matrix(n, n, seed_a), vector(n, seed_b)),
                         [](tarnvell::SystemEq& s) { benchmark::DoNotOptimize(s.SolveSystem()); });
        });
    }
}

} // namespace bench
