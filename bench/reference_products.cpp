// The tests' literal reference: the documented loops on plain containers. Only the
// smaller shapes, since it is slow by design.
#include <benchmark/benchmark.h>

#include <memory>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "support/reference.hpp"

namespace bench {

namespace {

// Cuts the flat sequence into columns: column j takes the elements from j * rows up to (j + 1) *
// rows. With 3 rows, column 1 takes v[3] to v[5]. The entries therefore match those of a
// column-major OpenBLAS operand of the same shape and seed.
reference::Mat matrix(int rows, int cols, std::uint64_t seed)
{
    const std::vector<double> v =
        values(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), seed);
    reference::Mat m(rows, cols);
    for (int j = 0; j < cols; ++j)
        m.columns[static_cast<std::size_t>(j)].assign(v.begin() + static_cast<std::ptrdiff_t>(j) * rows,
                                                      v.begin() + static_cast<std::ptrdiff_t>(j + 1) * rows);
    return m;
}

using Product = ProductOperands<reference::Mat>;
using MatrixVector = MatrixVectorOperands<reference::Mat, reference::Vec>;
using Dot = DotOperands<reference::Vec>;

// Equals 268,435,456 operations. The comparison below is inclusive, so a shape with exactly this
// count still gets a case.
constexpr double largest_product = 2.0 * 512 * 512 * 512;

} // namespace

void add_reference_products()
{
    for (const ProductShape& s : product_shapes())
        if (s.flops() <= largest_product)
            add_case("gemm", "reference", s.label, s.flops(), [s] {
                // The operands are built when the closure runs, not when the case is added, so
                // adding cases allocates no matrices.
                return timed(
                    std::make_shared<Product>(Product{matrix(s.m, s.k, seed_a), matrix(s.k, s.n, seed_b)}),
                    [](Product& p) { benchmark::DoNotOptimize(reference::product(p.a, p.b)); });
            });
    // Here the limit is on n itself. At 2048 the count is 8,388,608; starting the product with 2.0
    // keeps it in double arithmetic.
    for (int n : matrix_vector_sizes())
        if (n <= 2048)
            add_case("gemv", "reference", std::to_string(n), 2.0 * n * n, [n] {
                return timed(std::make_shared<MatrixVector>(MatrixVector{
                                 matrix(n, n, seed_a), values(static_cast<std::size_t>(n), seed_b)}),
                             [](MatrixVector& p) { benchmark::DoNotOptimize(reference::product(p.a, p.v)); });
            });
    // The dot case has no size limit, as its work grows only linearly with dot_size.
    add_case("dot", "reference", std::to_string(dot_size), 2.0 * dot_size, [] {
        return timed(std::make_shared<Dot>(Dot{values(dot_size, seed_a), values(dot_size, seed_b)}),
                     [](Dot& p) { benchmark::DoNotOptimize(reference::dot(p.a, p.b)); });
    });
}

} // namespace bench
