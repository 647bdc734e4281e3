// The QR functions of tarnvell/factorizations.hpp (qr, qr_multiply, lstsq), from a
// program linking the C interface alone: their bits are the C calls', Q is
// orthogonal and the least-squares solution fits, and their failures are thrown
// with the C status.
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

TEST(FactorizationsHeader, QrFunctionsHaveTheCBits)
{
    // More rows than columns, so a x = b is overdetermined and the fit generally leaves a residual
    // to check.
    const int m = 9, n = 4, k = 2;
    const Dense a = values(m, n, 0.7), b = values(m, k, 2.3);
    // qtb starts as a copy of b because the C multiply overwrites its operand. tau has one entry
    // per column of a, residuals one per right side, and x holds n * k = 8 values.
    std::vector<double> qr(a.values.size()), tau(n), qtb = b.values, x(static_cast<std::size_t>(n * k)),
                                                     residuals(k);
    // Matrices are stored by columns: the step is 1 down a column and m, the number of rows, from
    // one column to the next. For x below it is n.
    ASSERT_EQ(tarnvell_qr(1, m, n, a.data(), 0, 1, m, qr.data(), 0, 1, m, tau.data(), 0), TARNVELL_OK);
    // The 1 before k asks for Q transposed, the counterpart of true in the header's qr_multiply.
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
    // Applying Q to Q'b returns b only if Q is orthogonal, so this checks the factor itself as
    // well as both directions of the multiply.
    expect_near(tarnvell::factorizations::qr_multiply(f, transposed, false), b, 1e-13);
    const tarnvell::factorizations::LeastSquares fit = tarnvell::factorizations::lstsq(a, b);
    EXPECT_TRUE(same_values(fit.x.values, x));
    EXPECT_TRUE(same_values(fit.residuals, residuals));
    // The residual sums of squares are those of b - a x.
    const Dense ax = times(a, fit.x);
    // Recomputes each column's sum of squares from the fitted x, independently of how the library
    // obtains it.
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
    // Stored by columns, this is (1, 2, 3) beside a column of zeros, so the rank is 1 and not 2.
    Dense dependent(3, 2, {1.0, 2.0, 3.0, 0.0, 0.0, 0.0});
    // The factorization exists whatever the rank, so qr accepts the matrix. lstsq refuses it,
    // since the second unknown could take any value.
    EXPECT_EQ(thrown([&] { tarnvell::factorizations::qr(dependent); }), TARNVELL_OK);
    EXPECT_EQ(thrown([&] { tarnvell::factorizations::lstsq(dependent, Dense(3, 1)); }),
              TARNVELL_RANK_DEFICIENT);
    // Two rows cannot give three independent columns, so a wide matrix counts as rank deficient
    // and not as a size error.
    EXPECT_EQ(thrown([] { tarnvell::factorizations::lstsq(Dense(2, 3), Dense(2, 1)); }),
              TARNVELL_RANK_DEFICIENT);
    EXPECT_EQ(thrown([] { tarnvell::factorizations::lstsq(Dense(3, 2), Dense(2, 1)); }),
              TARNVELL_SIZES_DIFFER);
    // The factors come from a matrix of 3 rows, so Q cannot be applied to an operand of 2.
    const tarnvell::factorizations::QR f = tarnvell::factorizations::qr(values(3, 2, 0.1));
    EXPECT_EQ(thrown([&] { tarnvell::factorizations::qr_multiply(f, Dense(2, 1), false); }),
              TARNVELL_SIZES_DIFFER);
}

} // namespace
