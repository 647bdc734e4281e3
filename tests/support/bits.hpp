// Bitwise comparison of results, with failure messages that name the first
// differing element and show both values in hexadecimal floating point.
//
// Two doubles match when their bits are identical, or when both are NaN: IEEE 754
// leaves the payload and sign of a NaN result open, so only NaN-ness is defined.
#ifndef TARNVELL_TESTS_BITS_HPP
#define TARNVELL_TESTS_BITS_HPP

#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/double_bits.hpp"
#include "support/reference.hpp"

namespace support {

inline ::testing::AssertionResult same_bits_as(double got, double want)
{
    if (same_bits(got, want))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << hex(got) << ", want " << hex(want);
}

inline ::testing::AssertionResult same_bits_as(const tarnvell::Vector& got, const reference::Vec& want)
{
    if (got.size() != reference::size(want))
        return ::testing::AssertionFailure() << "size " << got.size() << ", want " << want.size();
    for (int i = 0; i < got.size(); ++i)
        if (!same_bits(got[i], reference::get(want, i)))
            return ::testing::AssertionFailure()
                   << "element " << i << ": got " << hex(got[i]) << ", want " << hex(reference::get(want, i));
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult same_bits_as(const tarnvell::Matrix& got, const reference::Mat& want)
{
    if (got.rows() != want.rows || got.cols() != want.cols)
        return ::testing::AssertionFailure()
               << "shape " << got.rows() << "x" << got.cols() << ", want " << want.rows << "x" << want.cols;
    for (int j = 0; j < got.cols(); ++j)
        for (int i = 0; i < got.rows(); ++i)
            if (!same_bits(got(i, j), want.at(i, j)))
                return ::testing::AssertionFailure() << "element (" << i << ", " << j << "): got "
                                                     << hex(got(i, j)) << ", want " << hex(want.at(i, j));
    return ::testing::AssertionSuccess();
}

} // namespace support

#endif
