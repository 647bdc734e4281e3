// The library's QR factorization and least squares, through the C interface
// (their only one), on the operands of the peers' cases.
#include <tarnvell/tarnvell.h>

#include <benchmark/benchmark.h>

#include <memory>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"

namespace bench {

namespace {

// Both cases share this shape: a and b are the operands, while qr, tau and x are result storage
// allocated once, before the repeated calls.
struct Problem {
    std::vector<double> a, b, qr, tau, x;
};

std::shared_ptr<Problem> problem(int n)
{
    // Each factor is widened before multiplying, so the product is not formed in int.
    const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    // The initialisers follow the member order; for n = 3 the lengths are 9, 3, 9, 3 and 3.
    return std::make_shared<Problem>(Problem{
        values(count, seed_a), values(static_cast<std::size_t>(n), seed_b), std::vector<double>(count),
        std::vector<double>(static_cast<std::size_t>(n)), std::vector<double>(static_cast<std::size_t>(n))});
}

} // namespace

void add_tarnvell_qr()
{
    for (int n : qr_sizes()) {
        const std::string shape = std::to_string(n);
        add_case("qr", "tarnvell", shape, qr_flops(n), [n] {
            return timed(problem(n), [n](Problem& p) {
                tarnvell_qr(1, n, n, p.a.data(), 0, 1, n, p.qr.data(), 0, 1, n, p.tau.data(), 0);
                benchmark::ClobberMemory();
            });
        });
        // Neither qr nor tau is passed, so every call starts again from a; the work is credited as
        // qr_flops(n), the same count as the case above.
        add_case("lstsq", "tarnvell", shape, qr_flops(n), [n] {
            return timed(problem(n), [n](Problem& p) {
                tarnvell_lstsq(1, n, n, 1, p.a.data(), 0, 1, n, p.b.data(), 0, 1, n, p.x.data(), 0, 1, n,
                               nullptr, 0, nullptr);
                benchmark::ClobberMemory();
            });
        });
    }
}

} // namespace bench
