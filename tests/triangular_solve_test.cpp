// The triangular solves against their per-element definitions, bit for bit: every
// element's subtractions in the stated order of the triangle's columns, then its
// division. Row-major and column-major factors, one and several right sides, and
// enough rows and right sides for the halves' terms to go through the product.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "operations/triangular_solve.hpp"
#include "support/bits.hpp"
#include "support/generate.hpp"

using tarnvell::operations::Index;
using tarnvell::operations::Input;
using tarnvell::operations::Output;

namespace {

using Element = std::function<double(Index, Index)>;

// x(i, c) for one right side in the definition's order, elements in the order each
// needs the others: rows ascending for the lower solves, descending for the upper.
void unit_lower(Index n, const Element& t, std::vector<double>& x)
{
    for (Index i = 0; i < n; ++i)
        for (Index j = 0; j < i; ++j)
            x[i] = x[i] - t(i, j) * x[j];
}
void lower(Index n, const Element& t, std::vector<double>& x)
{
    for (Index i = 0; i < n; ++i) {
        for (Index j = 0; j < i; ++j)
            x[i] = x[i] - t(i, j) * x[j];
        x[i] = x[i] / t(i, i);
    }
}
void upper(Index n, const Element& t, std::vector<double>& x)
{
    for (Index i = n - 1; i >= 0; --i) {
        for (Index j = n - 1; j > i; --j)
            x[i] = x[i] - t(i, j) * x[j];
        x[i] = x[i] / t(i, i);
    }
}
void lower_transposed(Index n, const Element& t, std::vector<double>& x)
{
    for (Index i = n - 1; i >= 0; --i) {
        for (Index j = n - 1; j > i; --j)
            x[i] = x[i] - t(j, i) * x[j];
        x[i] = x[i] / t(i, i);
    }
}

struct Solve {
    std::string name;
    void (*library)(const Input&, const Output&);
    void (*definition)(Index, const Element&, std::vector<double>&);
};

const Solve solves[] = {
    {"unit_lower", tarnvell::operations::solve_unit_lower, unit_lower},
    {"lower", tarnvell::operations::solve_lower, lower},
    {"upper", tarnvell::operations::solve_upper, upper},
    {"lower_transposed", tarnvell::operations::solve_lower_transposed, lower_transposed},
};

TEST(TriangularSolve, EachElementInItsStatedOrder)
{
    support::Generator generator(11);
    for (const Solve& solve : solves)
        for (const Index n : {1, 2, 5, 17, 150})
            for (const Index k : {1, 3, 9})
                for (const bool row_major : {false, true})
                    for (const support::Values kind : {support::Values::random, support::Values::special}) {
                        std::vector<double> t(static_cast<std::size_t>(n * n)),
                            x(static_cast<std::size_t>(n * k));
                        for (double& e : t)
                            e = generator.value(kind);
                        for (Index d = 0; d < n; ++d)
                            t[static_cast<std::size_t>(d * n + d)] += 4.0;
                        for (double& e : x)
                            e = generator.value(kind);
                        const Input factor = row_major ? Input::strided(n, n, t.data(), n, 1)
                                                       : Input::strided(n, n, t.data(), 1, n);
                        const Element element = [&](Index i, Index j) { return factor(i, j); };

                        std::vector<double> want = x;
                        for (Index c = 0; c < k; ++c) {
                            std::vector<double> column(want.begin() + c * n, want.begin() + (c + 1) * n);
                            solve.definition(n, element, column);
                            std::copy(column.begin(), column.end(), want.begin() + c * n);
                        }
                        solve.library(factor, Output::strided(n, k, x.data(), 1, n));
                        for (std::size_t e = 0; e < x.size(); ++e)
                            ASSERT_TRUE(support::same_bits_as(x[e], want[e]))
                                << solve.name << " n " << n << " k " << k << " row-major " << row_major
                                << " kind " << support::name(kind) << " element " << e;
                    }
}

} // namespace
