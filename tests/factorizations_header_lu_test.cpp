// The LU functions of tarnvell/factorizations.hpp (lu_factor, lu_solve, solve,
// det, slogdet), from a program linking the C interface alone: their bits are the
// C calls', their results solve and factor, and their failures are thrown with the
// C status.
#include <tarnvell/factorizations.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/factorizations_header.hpp"

using support::Dense;
using support::Error;
using support::expect_near;
using support::same_values;
using support::thrown;
using support::times;
using support::values;

namespace {

// Computes every expected value with the C calls first, then repeats the work through the header
// on the same a and b.
TEST(FactorizationsHeader, LuFunctionsHaveTheCBits)
{
    const int n = 7;
    const Dense a = values(n, n, 0.3), b = values(n, 2, 1.1);
    // x receives the solution from factoring and then solving, direct the one from the single
    // call. They are kept apart because each header function is compared with its own C
    // counterpart.
    std::vector<double> lu(a.values.size()), x(b.values.size()), direct(b.values.size());
    std::vector<int> pivots(n);
    ASSERT_EQ(tarnvell_lu_factor(1, n, n, a.data(), 0, 1, n, lu.data(), 0, 1, n, pivots.data(), 0),
              TARNVELL_OK);
    // Needs lu and pivots as the call above left them, so the order of these two matters.
    ASSERT_EQ(tarnvell_lu_solve(1, n, 2, lu.data(), 0, 1, n, pivots.data(), 0, b.data(), 0, 1, n, x.data(), 0,
                                1, n, nullptr),
              TARNVELL_OK);
    ASSERT_EQ(
        tarnvell_solve_lu(1, n, n, 2, a.data(), 0, 1, n, b.data(), 0, 1, n, direct.data(), 0, 1, n, nullptr),
        TARNVELL_OK);
    double det = 0.0, sign = 0.0, logabsdet = 0.0;
    ASSERT_EQ(tarnvell_det(1, n, n, a.data(), 0, 1, n, &det, 0), TARNVELL_OK);
    ASSERT_EQ(tarnvell_slogdet(1, n, n, a.data(), 0, 1, n, &sign, &logabsdet, 0), TARNVELL_OK);

    const tarnvell::factorizations::LU f = tarnvell::factorizations::lu_factor(a);
    EXPECT_TRUE(same_values(f.lu.values, lu));
    EXPECT_EQ(f.pivots, pivots);
    // Solves from the header's factors, whose values and pivots were just found equal to the C
    // ones.
    const Dense solved = tarnvell::factorizations::lu_solve(f, b);
    EXPECT_TRUE(same_values(solved.values, x));
    // Compared with direct and not with x, so the two routes to a solution need not agree in their
    // last bits.
    EXPECT_TRUE(same_values(tarnvell::factorizations::solve(a, b).values, direct));
    // Multiplying back shows that the solution is right, not merely the same in both interfaces.
    expect_near(times(a, solved), b, 1e-12);
    EXPECT_TRUE(support::same_bits(tarnvell::factorizations::det(a), det));
    const tarnvell::factorizations::SignLogDet s = tarnvell::factorizations::slogdet(a);
    EXPECT_TRUE(support::same_bits(s.sign, sign));
    EXPECT_TRUE(support::same_bits(s.logabsdet, logabsdet));
    // The determinant is sign * exp(logabsdet). The logarithm and exponential round, so the
    // tolerance is relative to the determinant's size.
    EXPECT_NEAR(s.sign * std::exp(s.logabsdet), det, 1e-12 * std::fabs(det));
}

TEST(FactorizationsHeader, LuFailures)
{
    // The second row is twice the first, so the determinant is 1 * 4 - 2 * 2 = 0.
    Dense singular(2, 2, {1.0, 2.0, 2.0, 4.0});
    // Factoring a singular matrix does not throw. The failure comes only when the factors are used
    // to solve.
    const tarnvell::factorizations::LU f = tarnvell::factorizations::lu_factor(singular);
    EXPECT_EQ(thrown([&] { tarnvell::factorizations::lu_solve(f, Dense(2, 1)); }), TARNVELL_SINGULAR);
    EXPECT_EQ(thrown([&] { tarnvell::factorizations::solve(singular, Dense(2, 1)); }), TARNVELL_SINGULAR);
    // A zero determinant is a valid answer, not an error: det gives 0, and slogdet gives sign 0
    // with the logarithm of zero, minus infinity.
    EXPECT_EQ(tarnvell::factorizations::det(singular), 0.0);
    const tarnvell::factorizations::SignLogDet s = tarnvell::factorizations::slogdet(singular);
    EXPECT_EQ(s.sign, 0.0);
    EXPECT_EQ(s.logabsdet, -INFINITY);
    EXPECT_EQ(thrown([] { tarnvell::factorizations::lu_factor(Dense(2, 3)); }), TARNVELL_NOT_SQUARE);
    EXPECT_EQ(thrown([] { tarnvell::factorizations::det(Dense(2, 3)); }), TARNVELL_NOT_SQUARE);
    EXPECT_EQ(thrown([] { tarnvell::factorizations::slogdet(Dense(3, 2)); }), TARNVELL_NOT_SQUARE);
    EXPECT_EQ(thrown([] { tarnvell::factorizations::solve(Dense(2, 2), Dense(3, 1)); }),
              TARNVELL_SIZES_DIFFER);
    // These factors are singular as well, yet the status is the one for sizes: a right side of 3
    // rows is refused for its shape before singularity counts.
    EXPECT_EQ(thrown([&] { tarnvell::factorizations::lu_solve(f, Dense(3, 1)); }), TARNVELL_SIZES_DIFFER);
}

} // namespace
