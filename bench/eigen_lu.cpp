// Eigen (built -O3 -march=native): PartialPivLU's solution of small systems, the
// factorization made by the call, as the library's.
#include <Eigen/Dense>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "lu_cases.hpp"

namespace bench {

namespace {

// Owns copies of the values, because the arrays they are read from do not outlive the function
// that builds it.
struct System {
    Eigen::MatrixXd a;
    Eigen::VectorXd b;
};

std::shared_ptr<System> system(int n)
{
    const std::vector<double> a = values(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), seed_a),
                              b = values(static_cast<std::size_t>(n), seed_b);
    // The maps view the local vectors in place, by columns as Eigen stores them, and initializing
    // the members copies what they view.
    return std::make_shared<System>(System{Eigen::Map<const Eigen::MatrixXd>(a.data(), n, n),
                                           Eigen::Map<const Eigen::VectorXd>(b.data(), n)});
}

} // namespace

void add_eigen_lu()
{
    for (int n : lu_small_sizes())
        add_case("lu-solve-small", "eigen", std::to_string(n), lu_solve_flops(n), [n] {
            return timed(system(n), [](System& s) {
                // The decomposition works on its own copy of s.a, so repeated calls factor the
                // same matrix; the allocations for that copy and for x are timed too.
                Eigen::VectorXd x = Eigen::PartialPivLU<Eigen::MatrixXd>(s.a).solve(s.b);
                benchmark::DoNotOptimize(x.data());
            });
        });
}

} // namespace bench
