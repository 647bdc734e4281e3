// LAPACK on OpenBLAS, one thread, on each copy of the library: the QR
// factorization by dgeqrf, least squares by dgels. Both overwrite their operands,
// so every call starts from a fresh copy (an n^2 copy against n^3 work).
#include <benchmark/benchmark.h>

#include <memory>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "openblas_copies.hpp"

namespace bench {

namespace {

struct Problem {
    std::vector<double> a, b, qr, tau, x;
};

std::shared_ptr<Problem> problem(int n)
{
    const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    return std::make_shared<Problem>(Problem{
        values(count, seed_a), values(static_cast<std::size_t>(n), seed_b), std::vector<double>(count),
        std::vector<double>(static_cast<std::size_t>(n)), std::vector<double>(static_cast<std::size_t>(n))});
}

} // namespace

void add_openblas_qr()
{
    for (const OpenBlas& blas : openblas_copies()) {
        const OpenBlas* l = &blas;
        for (int n : qr_sizes()) {
            const std::string shape = std::to_string(n);
            add_case("qr", l->implementation, shape, qr_flops(n), [l, n] {
                return timed(problem(n), [l, n](Problem& p) {
                    p.qr = p.a;
                    l->dgeqrf(LAPACK_COL_MAJOR, n, n, p.qr.data(), n, p.tau.data());
                    benchmark::ClobberMemory();
                });
            });
            add_case("lstsq", l->implementation, shape, qr_flops(n), [l, n] {
                return timed(problem(n), [l, n](Problem& p) {
                    p.qr = p.a;
                    p.x = p.b;
                    l->dgels(LAPACK_COL_MAJOR, 'N', n, n, 1, p.qr.data(), n, p.x.data(), n);
                    benchmark::ClobberMemory();
                });
            });
        }
    }
}

} // namespace bench
