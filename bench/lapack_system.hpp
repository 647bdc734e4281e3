// A system of n equations for LAPACK's peers: the operand and the right side from the
// benchmarks' seeds, and room for the factors, the solution and the pivots.
#ifndef TARNVELL_BENCH_LAPACK_SYSTEM_HPP
#define TARNVELL_BENCH_LAPACK_SYSTEM_HPP

#include <lapacke.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "cases.hpp"

namespace bench {

struct System {
    std::vector<double> a, b, lu, x;
    std::vector<lapack_int> pivots;
};

inline std::shared_ptr<System> system(int n)
{
    const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    return std::make_shared<System>(System{values(count, seed_a), values(static_cast<std::size_t>(n), seed_b),
                                           std::vector<double>(count),
                                           std::vector<double>(static_cast<std::size_t>(n)),
                                           std::vector<lapack_int>(static_cast<std::size_t>(n))});
}

} // namespace bench

#endif
