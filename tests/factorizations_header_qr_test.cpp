// The QR functions of tarnvell/factorizations.hpp (qr, qr_multiply, lstsq), from a
// program linking the C interface alone: their bits are the C calls', Q is
// orthogonal and the least-squares solution fits, and their failures are thrown
// with the C status.
#include <tarnvell/factorizations.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/double_bits.hpp"

using tarnvell::factorizations::Dense;
using tarnvell::factorizations::Error;

namespace {

::testing::AssertionResult same_values(const std::vector<double>& got, const std::vector<double>& want)
{
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " values, want " << want.size();
    for (std::size_t e = 0; e < want.size(); ++e)
        if (!support::same_bits(got[e], want[e]))
            return ::testing::AssertionFailure() << "element " << e << ": got " << support::hex(got[e])
                                                 << ", want " << support::hex(want[e]);
    return ::testing::AssertionSuccess();
}

// The status of what call throws, ::TARNVELL_OK when it throws nothing.
template <class Call> tarnvell_status thrown(Call call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.status();
    }
    return TARNVELL_OK;
}

// rows x cols values with no structure: sines of their position.
Dense values(int rows, int cols, double phase)
{
    Dense m(rows, cols);
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i)
            m(i, j) = std::sin(phase + 1.7 * i + 0.9 * j * j) + (i == j ? 2.0 : 0.0);
    return m;
}

// a * x.
Dense times(const Dense& a, const Dense& x)
{
    Dense r(a.rows, x.cols);
    for (int c = 0; c < x.cols; ++c)
        for (int i = 0; i < a.rows; ++i)
            for (int j = 0; j < a.cols; ++j)
                r(i, c) += a(i, j) * x(j, c);
    return r;
}

void expect_near(const Dense& got, const Dense& want, double tolerance)
{
    ASSERT_EQ(got.values.size(), want.values.size());
    for (std::size_t e = 0; e < want.values.size(); ++e)
        EXPECT_NEAR(got.values[e], want.values[e], tolerance) << e;
}

TEST(FactorizationsHeader, QrFunctionsHaveTheCBits)
{
    const int m = 9, n = 4, k = 2;
    const Dense a = values(m, n, 0.7), b = values(m, k, 2.3);
    std::vector<double> qr(a.values.size()), tau(n), qtb = b.values, x(static_cast<std::size_t>(n * k)),
                                                     residuals(k);
    ASSERT_EQ(tarnvell_qr(1, m, n, a.data(), 0, 1, m, qr.data(), 0, 1, m, tau.data(), 0), TARNVELL_OK);
    ASSERT_EQ(tarnvell_qr_multiply(1, m, n, qr.data(), 0, 1, m, tau.data(), 0, 1, k, qtb.data(), 0, 1, m),
              TARNVELL_OK);
    ASSERT_EQ(tarnvell_lstsq(1, m, n, k, a.data(), 0, 1, m, b.data(), 0, 1, m, x.data(), 0, 1, n,
                             residuals.data(), 0, nullptr),
              TARNVELL_OK);

    const tarnvell::factorizations::QR f = tarnvell::factorizations::qr(a);
    EXPECT_TRUE(same_values(f.qr.values, qr));
    EXPECT_TRUE(same_values(f.tau, tau));
    const Dense transposed = tarnvell::factorizations::qr_multiply(f, b, true);
    EXPECT_TRUE(same_values(transposed.values, qtb));
    expect_near(tarnvell::factorizations::qr_multiply(f, transposed, false), b, 1e-13);
    const tarnvell::factorizations::LeastSquares fit = tarnvell::factorizations::lstsq(a, b);
    EXPECT_TRUE(same_values(fit.x.values, x));
    EXPECT_TRUE(same_values(fit.residuals, residuals));
    // The residual sums of squares are those of b - a x.
    const Dense ax = times(a, fit.x);
    for (int c = 0; c < k; ++c) {
        double s = 0.0;
        for (int i = 0; i < m; ++i)
            s += (b(i, c) - ax(i, c)) * (b(i, c) - ax(i, c));
        EXPECT_NEAR(fit.residuals[static_cast<std::size_t>(c)], s, 1e-12) << c;
    }
    // A consistent system is solved.
    const Dense x0 = values(n, 1, 4.1);
    expect_near(tarnvell::factorizations::lstsq(a, times(a, x0)).x, x0, 1e-12);
}

TEST(FactorizationsHeader, QrFailures)
{
    Dense dependent(3, 2, {1.0, 2.0, 3.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(thrown([&] { tarnvell::factorizations::qr(dependent); }), TARNVELL_OK);
    EXPECT_EQ(thrown([&] { tarnvell::factorizations::lstsq(dependent, Dense(3, 1)); }),
              TARNVELL_RANK_DEFICIENT);
    EXPECT_EQ(thrown([] { tarnvell::factorizations::lstsq(Dense(2, 3), Dense(2, 1)); }),
              TARNVELL_RANK_DEFICIENT);
    EXPECT_EQ(thrown([] { tarnvell::factorizations::lstsq(Dense(3, 2), Dense(2, 1)); }),
              TARNVELL_SIZES_DIFFER);
    const tarnvell::factorizations::QR f = tarnvell::factorizations::qr(values(3, 2, 0.1));
    EXPECT_EQ(thrown([&] { tarnvell::factorizations::qr_multiply(f, Dense(2, 1), false); }),
              TARNVELL_SIZES_DIFFER);
}

} // namespace
