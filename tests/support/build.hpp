// Library objects written out as literals: vectors from their elements, matrices
// from their rows.
#ifndef TARNVELL_TESTS_BUILD_HPP
#define TARNVELL_TESTS_BUILD_HPP

#include <tarnvell/tarnvell.hpp>

#include <initializer_list>

namespace support {

inline tarnvell::Vector vector_of(std::initializer_list<double> elements)
{
    tarnvell::Vector v(static_cast<int>(elements.size()));
    int i = 0;
    for (double e : elements)
        v[i++] = e;
    return v;
}

// All rows must have the same length.
inline tarnvell::Matrix matrix_of(std::initializer_list<std::initializer_list<double>> rows)
{
    const int cols = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
    tarnvell::Matrix m(static_cast<int>(rows.size()), cols);
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double e : row)
            m(i, j++) = e;
        ++i;
    }
    return m;
}

inline tarnvell::Matrix identity(int n)
{
    tarnvell::Matrix m(n, n);
    for (int i = 0; i < n; ++i)
        m(i, i) = 1.0;
    return m;
}

} // namespace support

#endif
