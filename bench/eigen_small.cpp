// Eigen's dynamic matrices (built -O3 -march=native) on the small shapes, each
// call allocating its result as the library's does: the product, inverse(),
// inverse() * b (the library's way of solving) and the matrix-vector product.
#include <Eigen/Dense>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "small_cases.hpp"

namespace bench {

namespace {

struct Operands {
    Eigen::MatrixXd a, b;
    Eigen::VectorXd v;
};

// Builds all three operands for every small case, though each call uses only some of them. b and v
// come from the same seed, so v equals the first column of b. The maps are copied into owning
// matrices before the local vectors go away.
std::shared_ptr<Operands> operands(int n)
{
    const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    const std::vector<double> a = values(count, seed_a), b = values(count, seed_b),
                              v = values(static_cast<std::size_t>(n), seed_b);
    return std::make_shared<Operands>(Operands{Eigen::Map<const Eigen::MatrixXd>(a.data(), n, n),
                                               Eigen::Map<const Eigen::MatrixXd>(b.data(), n, n),
                                               Eigen::Map<const Eigen::VectorXd>(v.data(), n)});
}

} // namespace

void add_eigen_small()
{
    for (int n : small_sizes()) {
        const std::string shape = std::to_string(n);
        add_case("small-product", "eigen", shape, 2.0 * n * n * n, [n] {
            return timed(operands(n), [](Operands& p) {
                // Constructing c here, rather than reusing a result as the larger products do,
                // puts the allocation and its release inside the timed call.
                Eigen::MatrixXd c = p.a * p.b;
                benchmark::DoNotOptimize(c.data());
            });
        });
        add_case("small-inverse", "eigen", shape, inverse_flops(n), [n] {
            return timed(operands(n), [](Operands& p) {
                Eigen::MatrixXd inverse = p.a.inverse();
                benchmark::DoNotOptimize(inverse.data());
            });
        });
        add_case("small-solve", "eigen", shape, inverse_flops(n), [n] {
            return timed(operands(n), [](Operands& p) {
                // Forms the whole inverse before multiplying. The rate counts only the inverse's 2
                // n^3 operations: for n = 4 that is 128, without the 32 of the matrix-vector
                // product.
                Eigen::VectorXd x = p.a.inverse() * p.v;
                benchmark::DoNotOptimize(x.data());
            });
        });
        add_case("small-gemv", "eigen", shape, 2.0 * n * n, [n] {
            return timed(operands(n), [](Operands& p) {
                // The named VectorXd forces evaluation; an auto variable would hold only the
                // unevaluated product expression.
                Eigen::VectorXd y = p.a * p.v;
                benchmark::DoNotOptimize(y.data());
            });
        });
    }
}

} // namespace bench
