// Finding the entries of a result that are infinite or NaN, and naming them.
#ifndef TARNVELL_TOOLS_FINITE_HPP
#define TARNVELL_TOOLS_FINITE_HPP

#include <tarnvell/tarnvell.hpp>

#include <cmath>
#include <sstream>
#include <string>

// The index of the first element of v that is not finite, or -1.
inline int first_non_finite(const Vector& v)
{
    for (int i = 0; i < v.size(); ++i)
        if (!std::isfinite(v[i]))
            return i;
    return -1;
}

// "inf", "-inf", "nan", as standard output would show it.
inline std::string as_text(double x)
{
    std::ostringstream out;
    out << x;
    return out.str();
}

#endif
