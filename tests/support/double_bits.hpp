// Two doubles' bits compared, and a double shown in hexadecimal floating point:
// what every bitwise comparison of the tests uses, with or without the C++
// library's types.
//
// Two doubles match when their bits are identical, or when both are NaN: IEEE 754
// leaves the payload and sign of a NaN result open, so only NaN-ness is defined.
#ifndef TARNVELL_TESTS_DOUBLE_BITS_HPP
#define TARNVELL_TESTS_DOUBLE_BITS_HPP

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace support {

inline std::uint64_t bits_of(double x)
{
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

inline bool same_bits(double a, double b)
{
    return bits_of(a) == bits_of(b) || (std::isnan(a) && std::isnan(b));
}

inline std::string hex(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

} // namespace support

#endif
