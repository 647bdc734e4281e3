// x = m * 2^e exactly, m in [sqrt(1/2), sqrt(2)); f = m - 1 (exact); with
// s = f / (2 + f), log(1 + f) = 2s + (2/3)s^3 + (2/5)s^5 + ... = f - hf + s (hf + R)
// where hf = f * f / 2 and R = z (c1 + z (c2 + ... + z c7)), z = s * s: the series
// past 2s, fitted on the interval. log(x) = e ln2 + log(1 + f), with ln2 in a high
// part whose product with e is exact and a low part.
#include "operations/logarithm.hpp"

#include <cstdint>
#include <cstring>
#include <limits>

namespace tarnvell {
namespace operations {

namespace {

constexpr double c1 = 0x1.5555555555593p-1, c2 = 0x1.999999997fa04p-2, c3 = 0x1.2492494229359p-2,
                 c4 = 0x1.c71c51d8e78afp-3, c5 = 0x1.7466496cb03dep-3, c6 = 0x1.39a09d078c69fp-3,
                 c7 = 0x1.2f112df3e5244p-3;
constexpr double ln2_high = 0x1.62e42feep-1, ln2_low = 0x1.a39ef35793c76p-33;
constexpr double sqrt2 = 0x1.6a09e667f3bcdp+0;
constexpr double two_to_54 = 0x1p+54;

} // namespace

double logarithm(double x)
{
    if (x != x || x < 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0)
        return -std::numeric_limits<double>::infinity();
    if (x == std::numeric_limits<double>::infinity())
        return x;
    int e = 0;
    if (x < std::numeric_limits<double>::min()) {
        x = x * two_to_54; // exact: a subnormal made normal
        e = -54;
    }
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    e += static_cast<int>(bits >> 52) - 1023;
    bits = (bits & 0x000fffffffffffffu) | 0x3ff0000000000000u; // m in [1, 2)
    double m;
    std::memcpy(&m, &bits, sizeof m);
    if (m >= sqrt2) {
        m = m * 0.5;
        e += 1;
    }
    const double f = m - 1.0;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double r = z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * (c6 + z * c7))))));
    const double hf = 0.5 * f * f;
    const double k = static_cast<double>(e);
    return k * ln2_high - ((hf - (s * (hf + r) + k * ln2_low)) - f);
}

} // namespace operations
} // namespace tarnvell
