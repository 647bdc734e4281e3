// The library's small shapes through its public interface: product, the sum as
// the floor, inverse (also for a caller in a non-default floating-point mode),
// solution and matrix-vector product.
#include <tarnvell/tarnvell.hpp>

#include <benchmark/benchmark.h>

#include <cfenv>
#include <memory>
#include <string>
#include <utility>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "small_cases.hpp"
#include "tarnvell_operands.hpp"

namespace bench {

namespace {

using Product = ProductOperands<tarnvell::Matrix>;
using MatrixVector = MatrixVectorOperands<tarnvell::Matrix, tarnvell::Vector>;

// The caller rounds upward while the case's operands live, so that every call
// switches to IEEE's default mode and back; built after the matrix, released
// before it.
class UpwardRounding {
public:
    UpwardRounding() { std::fesetround(FE_UPWARD); }
    ~UpwardRounding() { std::fesetround(FE_TONEAREST); }
    UpwardRounding(const UpwardRounding&) = delete;
    UpwardRounding& operator=(const UpwardRounding&) = delete;
};

struct InverseRoundingUpward {
    explicit InverseRoundingUpward(tarnvell::Matrix m) : a(std::move(m)) {}
    tarnvell::Matrix a;
    UpwardRounding mode;
};

} // namespace

void add_tarnvell_small()
{
    for (int n : small_sizes()) {
        const std::string shape = std::to_string(n);
        const auto product = [n] {
            return std::make_shared<Product>(Product{matrix(n, n, seed_a), matrix(n, n, seed_b)});
        };
        add_case("small-product", "tarnvell", shape, 2.0 * n * n * n, [product] {
            return timed(product(), [](Product& p) { benchmark::DoNotOptimize(p.a * p.b); });
        });
        add_case("small-product", "tarnvell-sum", shape, 2.0 * n * n * n, [product] {
            return timed(product(), [](Product& p) { benchmark::DoNotOptimize(p.a + p.b); });
        });
        add_case("small-inverse", "tarnvell", shape, inverse_flops(n), [n] {
            return timed(std::make_shared<tarnvell::Matrix>(matrix(n, n, seed_a)),
                         [](tarnvell::Matrix& a) { benchmark::DoNotOptimize(~a); });
        });
        add_case("small-inverse", "tarnvell-caller-upward", shape, inverse_flops(n), [n] {
            return timed(std::make_shared<InverseRoundingUpward>(matrix(n, n, seed_a)),
                         [](InverseRoundingUpward& o) { benchmark::DoNotOptimize(~o.a); });
        });
        add_case("small-solve", "tarnvell", shape, inverse_flops(n), [n] {
            return timed(std::make_shared<tarnvell::SystemEq>(matrix(n, n, seed_a), vector(n, seed_b)),
                         [](tarnvell::SystemEq& s) { benchmark::DoNotOptimize(s.SolveSystem()); });
        });
        add_case("small-gemv", "tarnvell", shape, 2.0 * n * n, [n] {
            return timed(
                std::make_shared<MatrixVector>(MatrixVector{matrix(n, n, seed_a), vector(n, seed_b)}),
                [](MatrixVector& p) { benchmark::DoNotOptimize(p.a * p.v); });
        });
    }
}

} // namespace bench
