// Conversions between the library's objects and the reference containers.
#ifndef TARNVELL_TESTS_CONVERT_HPP
#define TARNVELL_TESTS_CONVERT_HPP

#include <tarnvell/tarnvell.hpp>

#include "support/reference.hpp"

namespace support {

// Elements are assigned without arithmetic, so the sign of a zero survives for the bitwise
// comparisons.
inline tarnvell::Vector to_library(const reference::Vec& v)
{
    tarnvell::Vector r(reference::size(v));
    for (int i = 0; i < r.size(); ++i)
        r[i] = reference::get(v, i);
    return r;
}

inline tarnvell::Matrix to_library(const reference::Mat& m)
{
    // The shape is set before the loops, so a 2x0 matrix stays 2x0 although nothing is copied.
    tarnvell::Matrix r(m.rows, m.cols);
    for (int j = 0; j < m.cols; ++j)
        for (int i = 0; i < m.rows; ++i)
            r(i, j) = m.at(i, j);
    return r;
}

inline reference::Vec to_reference(const tarnvell::Vector& v)
{
    reference::Vec r(static_cast<std::size_t>(v.size()));
    for (int i = 0; i < v.size(); ++i)
        r[static_cast<std::size_t>(i)] = v[i];
    return r;
}

// Both sides are addressed by row and column, so the copy does not depend on how either one stores
// its elements.
inline reference::Mat to_reference(const tarnvell::Matrix& m)
{
    reference::Mat r(m.rows(), m.cols());
    for (int j = 0; j < m.cols(); ++j)
        for (int i = 0; i < m.rows(); ++i)
            r.at(i, j) = m(i, j);
    return r;
}

} // namespace support

#endif
