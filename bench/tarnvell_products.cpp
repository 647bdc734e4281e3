// The library's products, dot product and element-wise vector operations, through
// its public interface (each product and sum allocates its result, as callers see
// it).
#include <tarnvell/tarnvell.hpp>

#include <benchmark/benchmark.h>

#include <memory>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "tarnvell_operands.hpp"

namespace bench {

namespace {

using Product = ProductOperands<tarnvell::Matrix>;
using MatrixVector = MatrixVectorOperands<tarnvell::Matrix, tarnvell::Vector>;
using Dot = DotOperands<tarnvell::Vector>;
using Sum = DotOperands<tarnvell::Vector>; // two vectors of one size

// The matrix's elements read once in the order the matrix-vector kernel reads
// them, eight columns at a time down the rows, only summed (two running sums per
// column, so the adds keep up with any memory): the rate at which this traversal
// of the same storage comes from memory, the product's bound at sizes beyond the
// caches.
double read_columns(const tarnvell::Matrix& m)
{
    constexpr int width = 8;
    double sums[width][2] = {};
    for (int j = 0; j + width <= m.cols(); j += width) {
        const double* columns[width];
        for (int c = 0; c < width; ++c)
            columns[c] = &m(0, j + c);
        for (int i = 0; i + 2 <= m.rows(); i += 2)
            for (int c = 0; c < width; ++c) {
                sums[c][0] += columns[c][i];
                sums[c][1] += columns[c][i + 1];
            }
    }
    double total = 0.0;
    for (const double(&s)[2] : sums)
        total += s[0] + s[1];
    return total;
}

} // namespace

void add_tarnvell_products()
{
    for (const ProductShape& s : product_shapes()) {
        const Prepare prepare = [s] {
            return timed(
                std::make_shared<Product>(Product{matrix(s.m, s.k, seed_a), matrix(s.k, s.n, seed_b)}),
                [](Product& p) { benchmark::DoNotOptimize(p.a * p.b); });
        };
        add_case("gemm", "tarnvell", s.label, s.flops(), prepare);
        if (timed_cold(s))
            add_cold_case("gemm", "tarnvell", s.label, s.flops(), prepare);
    }
    for (int n : matrix_vector_sizes())
        add_case("gemv", "tarnvell", std::to_string(n), 2.0 * n * n, [n] {
            return timed(
                std::make_shared<MatrixVector>(MatrixVector{matrix(n, n, seed_a), vector(n, seed_b)}),
                [](MatrixVector& p) { benchmark::DoNotOptimize(p.a * p.v); });
        });
    // The product's bandwidth bound in the same process: "stream-read" over the same
    // layout and bytes (the sizes are multiples of eight).
    for (int n : matrix_vector_sizes())
        add_case("gemv", "stream-read", std::to_string(n), 2.0 * n * n, [n] {
            return timed(std::make_shared<tarnvell::Matrix>(matrix(n, n, seed_a)),
                         [](tarnvell::Matrix& a) { benchmark::DoNotOptimize(read_columns(a)); });
        });
    add_case("dot", "tarnvell", std::to_string(dot_size), 2.0 * dot_size, [] {
        return timed(std::make_shared<Dot>(Dot{vector(dot_size, seed_a), vector(dot_size, seed_b)}),
                     [](Dot& p) { benchmark::DoNotOptimize(p.a * p.b); });
    });
    for (int n : vector_sizes()) {
        add_case("vector-sum", "tarnvell", std::to_string(n), n, [n] {
            return timed(std::make_shared<Sum>(Sum{vector(n, seed_a), vector(n, seed_b)}),
                         [](Sum& p) { benchmark::DoNotOptimize(p.a + p.b); });
        });
        // In place, as the operator is: the same vector scaled again and again.
        add_case("vector-scale", "tarnvell", std::to_string(n), n, [n] {
            return timed(std::make_shared<tarnvell::Vector>(vector(n, seed_a)), [](tarnvell::Vector& v) {
                benchmark::DoNotOptimize(v * -1.0);
                benchmark::ClobberMemory();
            });
        });
    }
}

} // namespace bench
