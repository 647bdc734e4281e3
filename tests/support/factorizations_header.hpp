// What the tests of tarnvell/factorizations.hpp share: comparisons, the status a
// call throws, and operands.
#ifndef TARNVELL_TESTS_SUPPORT_FACTORIZATIONS_HEADER_HPP
#define TARNVELL_TESTS_SUPPORT_FACTORIZATIONS_HEADER_HPP

#include <tarnvell/factorizations.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/double_bits.hpp"

namespace support {

using tarnvell::factorizations::Dense;
using tarnvell::factorizations::Error;

inline ::testing::AssertionResult same_values(const std::vector<double>& got, const std::vector<double>& want)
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
inline Dense values(int rows, int cols, double phase)
{
    Dense m(rows, cols);
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i)
            m(i, j) = std::sin(phase + 1.7 * i + 0.9 * j * j) + (i == j ? 2.0 : 0.0);
    return m;
}

// a * x.
inline Dense times(const Dense& a, const Dense& x)
{
    Dense r(a.rows, x.cols);
    for (int c = 0; c < x.cols; ++c)
        for (int i = 0; i < a.rows; ++i)
            for (int j = 0; j < a.cols; ++j)
                r(i, c) += a(i, j) * x(j, c);
    return r;
}

inline void expect_near(const Dense& got, const Dense& want, double tolerance)
{
    ASSERT_EQ(got.values.size(), want.values.size());
    for (std::size_t e = 0; e < want.values.size(); ++e)
        EXPECT_NEAR(got.values[e], want.values[e], tolerance) << e;
}

} // namespace support

#endif
