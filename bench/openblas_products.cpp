// OpenBLAS on one thread, on column-major copies of the same operands: each copy
// of the library (openblas_copies.hpp) is a peer.
#include <benchmark/benchmark.h>

#include <memory>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "openblas_copies.hpp"

namespace bench {

namespace {

// Column-major storage for one case: a and b are read, c receives the result. For gemv, b and c
// are vectors.
struct Operands {
    std::vector<double> a, b, c;
};

// Takes element counts, not dimensions. c starts as zeros and may be empty when the result is a
// scalar.
std::shared_ptr<Operands> operands(std::size_t a, std::size_t b, std::size_t c)
{
    return std::make_shared<Operands>(Operands{values(a, seed_a), values(b, seed_b), std::vector<double>(c)});
}

// Widens before multiplying, since 50000 by 50000 is 2.5e9 elements, beyond a 32-bit int.
std::size_t count(int rows, int cols)
{
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
}

} // namespace

void add_openblas_products()
{
    for (const OpenBlas& blas : openblas_copies()) {
        // The closures capture this pointer by value; it outlives the loop because
        // openblas_copies() returns a static vector.
        const OpenBlas* l = &blas;
        for (const ProductShape& s : product_shapes()) {
            const Prepare prepare = [l, s] {
                return timed(operands(count(s.m, s.k), count(s.k, s.n), count(s.m, s.n)),
                             [l, s](Operands& p) {
                                 // In column-major order the leading dimension is the row count:
                                 // s.m for a and c, s.k for b. Beta 0.0 overwrites c instead of
                                 // adding to it, so repeated calls do the same work.
                                 l->dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, s.m, s.n, s.k, 1.0,
                                          p.a.data(), s.m, p.b.data(), s.k, 0.0, p.c.data(), s.m);
                                 benchmark::ClobberMemory();
                             });
            };
            add_case("gemm", l->implementation, s.label, s.flops(), prepare);
            if (timed_cold(s))
                add_cold_case("gemm", l->implementation, s.label, s.flops(), prepare);
        }
        for (int n : matrix_vector_sizes())
            add_case("gemv", l->implementation, std::to_string(n), 2.0 * n * n, [l, n] {
                return timed(operands(count(n, n), count(n, 1), count(n, 1)), [l, n](Operands& p) {
                    // Both vector strides are 1, and beta 0.0 again discards the previous result.
                    l->dgemv(CblasColMajor, CblasNoTrans, n, n, 1.0, p.a.data(), n, p.b.data(), 1, 0.0,
                             p.c.data(), 1);
                    benchmark::ClobberMemory();
                });
            });
        add_case("dot", l->implementation, std::to_string(dot_size), 2.0 * dot_size, [l] {
            // The dot product returns its result, so c has no elements; DoNotOptimize keeps that
            // returned value in use.
            return timed(operands(dot_size, dot_size, 0), [l](Operands& p) {
                benchmark::DoNotOptimize(l->ddot(dot_size, p.a.data(), 1, p.b.data(), 1));
            });
        });
    }
}

} // namespace bench
