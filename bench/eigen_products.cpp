// Eigen (built -O3 -march=native) on the same operands.
#include <Eigen/Dense>

#include <benchmark/benchmark.h>

#include <memory>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"

namespace bench {

namespace {

Eigen::MatrixXd matrix(int rows, int cols, std::uint64_t seed)
{
    const std::vector<double> v =
        values(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), seed);
    // Returning a MatrixXd copies out of the mapped vector before it is destroyed. Values fill
    // column by column: with 64 rows, entry (1, 2) is value 2 * 64 + 1 = 129.
    return Eigen::Map<const Eigen::MatrixXd>(v.data(), rows, cols);
}

struct Operands {
    Eigen::MatrixXd a, b, c;
};

} // namespace

void add_eigen_products()
{
    // Each shape is captured by value, because the closure runs long after this loop's temporary
    // list is gone.
    for (const ProductShape& s : product_shapes())
        add_case("gemm", "eigen", s.label, s.flops(), [s] {
            return timed(std::make_shared<Operands>(Operands{
                             matrix(s.m, s.k, seed_a), matrix(s.k, s.n, seed_b), Eigen::MatrixXd(s.m, s.n)}),
                         [](Operands& p) {
                             // noalias() writes the product straight into the preallocated c;
                             // without it Eigen would evaluate into a temporary first. This is
                             // valid because c shares no storage with a or b.
                             p.c.noalias() = p.a * p.b;
                             benchmark::ClobberMemory();
                         });
        });
    for (int n : matrix_vector_sizes())
        add_case("gemv", "eigen", std::to_string(n), 2.0 * n * n, [n] {
            return timed(std::make_shared<Operands>(
                             Operands{matrix(n, n, seed_a), matrix(n, 1, seed_b), Eigen::MatrixXd(n, 1)}),
                         [](Operands& p) {
                             p.c.noalias() = p.a * p.b;
                             benchmark::ClobberMemory();
                         });
        });
    // The result is a scalar, so c stays empty; col(0) gives dot() the vector operands it
    // requires.
    add_case("dot", "eigen", std::to_string(dot_size), 2.0 * dot_size, [] {
        return timed(std::make_shared<Operands>(Operands{matrix(dot_size, 1, seed_a),
                                                         matrix(dot_size, 1, seed_b), Eigen::MatrixXd()}),
                     [](Operands& p) { benchmark::DoNotOptimize(p.a.col(0).dot(p.b.col(0))); });
    });
}

} // namespace bench
