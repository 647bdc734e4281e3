// Eigen (built -O3 -march=native): inverse() and partialPivLu().solve().
#include <Eigen/Dense>

#include <benchmark/benchmark.h>

#include <memory>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"

namespace bench {

namespace {

struct System {
    Eigen::MatrixXd a;
    Eigen::VectorXd b;
};

std::shared_ptr<System> system(int n)
{
    const std::vector<double> a = values(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), seed_a),
                              b = values(static_cast<std::size_t>(n), seed_b);
    // The maps only view the local vectors, column by column; converting them to MatrixXd and
    // VectorXd copies the values, so the System stays valid after this function returns.
    return std::make_shared<System>(System{Eigen::Map<const Eigen::MatrixXd>(a.data(), n, n),
                                           Eigen::Map<const Eigen::VectorXd>(b.data(), n)});
}

} // namespace

void add_eigen_inverse()
{
    for (int n : inverse_sizes()) {
        const std::string shape = std::to_string(n);
        add_case("inverse", "eigen", shape, inverse_flops(n), [n] {
            return timed(system(n), [](System& s) {
                // inverse() yields an expression; storing it in a MatrixXd forces the computation,
                // and its allocation, inside the timed call.
                Eigen::MatrixXd inverse = s.a.inverse();
                benchmark::DoNotOptimize(inverse.data());
            });
        });
        add_case("solve", "eigen", shape, solve_flops(n), [n] {
            return timed(system(n), [](System& s) {
                // The LU factors are computed anew in each call, as the 2/3 n^3 count assumes; s.a
                // is left unchanged for the next one.
                Eigen::VectorXd x = s.a.partialPivLu().solve(s.b);
                benchmark::DoNotOptimize(x.data());
            });
        });
    }
}

} // namespace bench
