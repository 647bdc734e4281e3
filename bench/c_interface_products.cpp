// The C interface's products into a result the caller keeps (no allocation and no
// first-touch faults per call), from column-major and from row-major arrays: the
// strided forms read both in place.
#include <tarnvell/tarnvell.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"

namespace bench {

namespace {

struct Arrays {
    int m, k, n;
    std::vector<double> a, b, c;
};

// The shape's operands, element (i, j) of each at i * row_stride + j * col_stride as
// row_major says, the same values either way.
std::shared_ptr<Arrays> arrays(const ProductShape& s, bool row_major)
{
    auto p = std::make_shared<Arrays>();
    p->m = s.m;
    p->k = s.k;
    p->n = s.n;
    const std::vector<double> a = values(static_cast<std::size_t>(s.m) * s.k, seed_a);
    const std::vector<double> b = values(static_cast<std::size_t>(s.k) * s.n, seed_b);
    p->a.resize(a.size());
    p->b.resize(b.size());
    p->c.assign(static_cast<std::size_t>(s.m) * s.n, 0.0);
    for (int j = 0; j < s.k; ++j)
        for (int i = 0; i < s.m; ++i)
            p->a[row_major ? i * static_cast<std::size_t>(s.k) + j : j * static_cast<std::size_t>(s.m) + i] =
                a[j * static_cast<std::size_t>(s.m) + i];
    for (int j = 0; j < s.n; ++j)
        for (int i = 0; i < s.k; ++i)
            p->b[row_major ? i * static_cast<std::size_t>(s.n) + j : j * static_cast<std::size_t>(s.k) + i] =
                b[j * static_cast<std::size_t>(s.k) + i];
    return p;
}

} // namespace

void add_c_interface_products()
{
    for (const ProductShape& s : product_shapes()) {
        add_case("gemm", "tarnvell-c-columns", s.label, s.flops(), [s] {
            return timed(arrays(s, false), [](Arrays& p) {
                benchmark::DoNotOptimize(
                    tarnvell_multiply(p.m, p.k, p.a.data(), p.k, p.n, p.b.data(), p.c.data()));
            });
        });
        add_case("gemm", "tarnvell-c-rows", s.label, s.flops(), [s] {
            return timed(arrays(s, true), [](Arrays& p) {
                benchmark::DoNotOptimize(tarnvell_multiply_strided(p.m, p.k, p.n, p.a.data(), p.k, 1,
                                                                   p.b.data(), p.n, 1, p.c.data(), p.n, 1));
            });
        });
    }
}

} // namespace bench
