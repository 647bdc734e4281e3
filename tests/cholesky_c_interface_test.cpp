// tarnvell_cholesky and tarnvell_cholesky_solve through the shared C library:
// batches in any layout with the reference's bits, the failing matrix's index, in
// place, and the statuses of bad shapes.
#include <tarnvell/tarnvell.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/cholesky_reference.hpp"
#include "support/double_bits.hpp"

using support::Dense;
using support::Generator;

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

// count matrices stored row-major, each step doubles after the previous one.
std::vector<double> row_major_batch(const std::vector<Dense>& ms, ptrdiff_t step)
{
    std::vector<double> out(ms.size() * static_cast<std::size_t>(step), nan);
    for (std::size_t t = 0; t < ms.size(); ++t)
        for (int i = 0; i < ms[t].rows; ++i)
            for (int j = 0; j < ms[t].cols; ++j)
                out[t * static_cast<std::size_t>(step) + static_cast<std::size_t>(i * ms[t].cols + j)] =
                    ms[t](i, j);
    return out;
}

Dense row_major_at(const std::vector<double>& batch, std::size_t t, ptrdiff_t step, int rows, int cols)
{
    Dense m(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m(i, j) = batch[t * static_cast<std::size_t>(step) + static_cast<std::size_t>(i * cols + j)];
    return m;
}

::testing::AssertionResult same(const Dense& got, const Dense& want)
{
    for (std::size_t e = 0; e < want.values.size(); ++e)
        if (!support::same_bits(got.values[e], want.values[e]))
            return ::testing::AssertionFailure() << "element " << e << ": got " << support::hex(got.values[e])
                                                 << ", want " << support::hex(want.values[e]);
    return ::testing::AssertionSuccess();
}

TEST(CCholesky, RowMajorBatchWithTheFailingIndex)
{
    Generator generator(51);
    for (const int n : {3, 40}) {
        std::vector<Dense> as;
        for (int t = 0; t < 3; ++t)
            as.push_back(support::random_spd(generator, n));
        const ptrdiff_t step = static_cast<ptrdiff_t>(n) * n + 5;
        const std::vector<double> a = row_major_batch(as, step);
        std::vector<double> l(a.size(), nan);
        int failed = -1;
        ASSERT_EQ(tarnvell_cholesky(3, n, n, a.data(), step, n, 1, l.data(), step, n, 1, &failed),
                  TARNVELL_OK);
        EXPECT_EQ(failed, -1);
        for (std::size_t t = 0; t < 3; ++t)
            EXPECT_TRUE(same(row_major_at(l, t, step, n, n), support::cholesky_reference(as[t]).l))
                << n << " " << t;

        as[1](n - 1, n - 1) = -1.0;
        const std::vector<double> bad = row_major_batch(as, step);
        std::vector<double> in_place = bad;
        EXPECT_EQ(
            tarnvell_cholesky(3, n, n, in_place.data(), step, n, 1, in_place.data(), step, n, 1, &failed),
            TARNVELL_NOT_POSITIVE_DEFINITE);
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(same(row_major_at(in_place, 0, step, n, n), support::cholesky_reference(as[0]).l));
        EXPECT_TRUE(same(row_major_at(in_place, 2, step, n, n), as[2])) << "a later matrix was written";
    }
}

TEST(CCholesky, SolveInEveryOrientationAndInPlace)
{
    Generator generator(52);
    const int n = 37, k = 3;
    const Dense l = support::cholesky_reference(support::random_spd(generator, n)).l;
    const Dense b = support::dense(generator, n, k);
    const Dense want = support::cholesky_solve_reference(l, b);
    Dense x(n, k, nan);
    // l read transposed from its upper triangle's mirror: the row-major memory of L^T.
    Dense lt(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            lt(i, j) = l(j, i);
    ASSERT_EQ(tarnvell_cholesky_solve(1, n, k, lt.data(), 0, n, 1, b.data(), 0, 1, n, x.data(), 0, 1, n),
              TARNVELL_OK);
    EXPECT_TRUE(same(x, want));
    Dense in_place = b;
    ASSERT_EQ(tarnvell_cholesky_solve(1, n, k, l.data(), 0, 1, n, in_place.data(), 0, 1, n, in_place.data(),
                                      0, 1, n),
              TARNVELL_OK);
    EXPECT_TRUE(same(in_place, want));
}

TEST(CCholesky, Statuses)
{
    std::vector<double> room(16, 1.0);
    double* r = room.data();
    int failed = -7;
    EXPECT_EQ(tarnvell_cholesky(-1, 2, 2, r, 4, 1, 2, r, 4, 1, 2, &failed), TARNVELL_SIZE_OUT_OF_RANGE);
    EXPECT_EQ(tarnvell_cholesky(1, -2, 2, r, 4, 1, 2, r, 4, 1, 2, &failed), TARNVELL_SIZE_OUT_OF_RANGE);
    EXPECT_EQ(tarnvell_cholesky(1, 2, 3, r, 6, 1, 2, r, 6, 1, 2, &failed), TARNVELL_NOT_SQUARE);
    EXPECT_EQ(tarnvell_cholesky(0, 2, 2, nullptr, 4, 1, 2, nullptr, 4, 1, 2, &failed), TARNVELL_OK);
    EXPECT_EQ(tarnvell_cholesky(3, 0, 0, nullptr, 0, 1, 0, nullptr, 0, 1, 0, &failed), TARNVELL_OK);
    EXPECT_EQ(failed, -7);
    EXPECT_EQ(tarnvell_cholesky_solve(-1, 2, 1, r, 4, 1, 2, r, 2, 1, 2, r, 2, 1, 2),
              TARNVELL_SIZE_OUT_OF_RANGE);
    EXPECT_EQ(tarnvell_cholesky_solve(1, 2, -1, r, 4, 1, 2, r, 2, 1, 2, r, 2, 1, 2),
              TARNVELL_SIZE_OUT_OF_RANGE);
    EXPECT_EQ(tarnvell_cholesky_solve(1, 2, 0, r, 4, 1, 2, nullptr, 0, 1, 2, nullptr, 0, 1, 2), TARNVELL_OK);
    EXPECT_STREQ(tarnvell_status_message(TARNVELL_NOT_POSITIVE_DEFINITE), "not positive definite");
}

} // namespace
