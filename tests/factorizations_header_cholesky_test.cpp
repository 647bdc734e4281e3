// The Cholesky functions of tarnvell/factorizations.hpp, from a program linking the
// C interface alone: their bits are the C calls', and their failures are thrown
// with the C status and its message.
#include <tarnvell/factorizations.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/double_bits.hpp"

using tarnvell::factorizations::Dense;
using tarnvell::factorizations::Error;

namespace {

::testing::AssertionResult same_values(const Dense& got, const std::vector<double>& want)
{
    // The sizes must agree before the loop, which indexes both arrays up to want's length.
    if (got.values.size() != want.size())
        return ::testing::AssertionFailure() << got.values.size() << " values, want " << want.size();
    for (std::size_t e = 0; e < want.size(); ++e)
        if (!support::same_bits(got.values[e], want[e]))
            return ::testing::AssertionFailure() << "element " << e << ": got " << support::hex(got.values[e])
                                                 << ", want " << support::hex(want[e]);
    return ::testing::AssertionSuccess();
}

// A symmetric positive definite n x n matrix with an irrational factor.
Dense operand(int n)
{
    // The entries depend on i + j, so the matrix is symmetric. Off the diagonal none exceeds 1/2,
    // so a row's others add up to at most (n - 1) / 2, less than the diagonal's n + 1. This
    // dominance makes it positive definite for every n. For n = 3 the first row is 4, 1/2, 1/3.
    Dense a(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            a(i, j) = i == j ? n + 1.0 : 1.0 / (1 + i + j);
    return a;
}

// The status and message of what call throws.
template <class Call> std::pair<tarnvell_status, std::string> thrown(Call call)
{
    // Only the library's Error is turned into a result. Another exception type passes through and
    // fails the test, and a call that throws nothing gives TARNVELL_OK with an empty message.
    try {
        call();
    } catch (const Error& e) {
        return {e.status(), e.what()};
    }
    return {TARNVELL_OK, ""};
}

// Runs the same factorization and solve through the C calls and through the header, then compares
// the results bit for bit.
TEST(FactorizationsHeader, CholeskyAndItsSolveHaveTheCBits)
{
    for (const int n : {1, 3, 40}) {
        const Dense a = operand(n);
        Dense b(n, 2);
        for (int i = 0; i < n; ++i) {
            b(i, 0) = 1.0 + i;
            b(i, 1) = -0.5 * i;
        }
        std::vector<double> l(a.values.size()), x(b.values.size());
        // The C solve takes the C factor l, so the expected values never pass through the header.
        // Both calls are asserted because the comparisons below mean nothing without their output.
        ASSERT_EQ(tarnvell_cholesky(1, n, n, a.data(), 0, 1, n, l.data(), 0, 1, n, nullptr), TARNVELL_OK);
        ASSERT_EQ(tarnvell_cholesky_solve(1, n, 2, l.data(), 0, 1, n, b.data(), 0, 1, n, x.data(), 0, 1, n),
                  TARNVELL_OK);

        const Dense factor = tarnvell::factorizations::cholesky(a);
        EXPECT_EQ(factor.rows, n);
        EXPECT_EQ(factor.cols, n);
        EXPECT_TRUE(same_values(factor, l)) << n;
        // Uses the header's own factor, already compared with l, so a difference here points to
        // the solve and not to its input.
        const Dense solution = tarnvell::factorizations::cholesky_solve(factor, b);
        EXPECT_EQ(solution.rows, n);
        EXPECT_EQ(solution.cols, 2);
        EXPECT_TRUE(same_values(solution, x)) << n;
        // And it solves the system.
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < n; ++i) {
                // Row i of a times column c of the solution must give b back. This catches a wrong
                // answer that both interfaces share. The tolerance grows with the number of terms,
                // from 1e-12 for n = 1 to 4e-11 for n = 40.
                double s = 0.0;
                for (int j = 0; j < n; ++j)
                    s += a(i, j) * solution(j, c);
                EXPECT_NEAR(s, b(i, c), 1e-12 * n) << i << " " << c;
            }
    }
    // An empty matrix is no error: its factor is empty too.
    EXPECT_EQ(tarnvell::factorizations::cholesky(Dense()).values.size(), 0u);
}

TEST(FactorizationsHeader, FailuresThrowTheStatusAndItsMessage)
{
    // The got member is filled while the table is being built, so every call has already run when
    // the loop starts, and the loop only compares.
    struct Case {
        std::string name;
        std::pair<tarnvell_status, std::string> got;
        tarnvell_status status;
        std::string message;
    };
    // A negative diagonal entry rules out positive definiteness, since the unit vector e picking
    // it gives e'Ae = -1. The matrix stays square and symmetric, so nothing else is wrong with it.
    Dense indefinite = operand(3);
    indefinite(2, 2) = -1.0;
    // Each operand breaks one rule. The 2 x 3 factor gets a right side of 2 rows, so only its
    // shape is at fault, while the 3 x 3 one gets 2 rows where 3 are needed. The last two cases
    // fail in Dense's constructor: 3 values cannot fill 2 x 2, and -1 is no size.
    const Case cases[] = {
        {"not positive definite", thrown([&] { tarnvell::factorizations::cholesky(indefinite); }),
         TARNVELL_NOT_POSITIVE_DEFINITE, "not positive definite"},
        {"not square", thrown([] { tarnvell::factorizations::cholesky(Dense(2, 3)); }), TARNVELL_NOT_SQUARE,
         "The inversion of the rectangle matrix"},
        {"factor not square",
         thrown([] { tarnvell::factorizations::cholesky_solve(Dense(2, 3), Dense(2, 1)); }),
         TARNVELL_NOT_SQUARE, "The inversion of the rectangle matrix"},
        {"right side's rows",
         thrown([] { tarnvell::factorizations::cholesky_solve(operand(3), Dense(2, 1)); }),
         TARNVELL_SIZES_DIFFER, "the operands' sizes do not fit together"},
        {"values of another size", thrown([] { Dense(2, 2, std::vector<double>(3)); }), TARNVELL_SIZES_DIFFER,
         "the operands' sizes do not fit together"},
        {"negative size", thrown([] { Dense(-1, 2); }), TARNVELL_SIZE_OUT_OF_RANGE,
         "a size is negative or an array is too large"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.first, c.status) << c.name;
        EXPECT_EQ(c.got.second, c.message) << c.name;
    }
}

} // namespace
