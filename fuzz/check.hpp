// Checks for the fuzzers: a failed check prints what differs and aborts, so that
// libFuzzer keeps the input that caused it.
#ifndef TARNVELL_FUZZ_CHECK_HPP
#define TARNVELL_FUZZ_CHECK_HPP

#include <tarnvell/tarnvell.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/reference.hpp"

namespace check {

[[noreturn]] inline void fail(const std::string& what)
{
    std::fprintf(stderr, "check failed: %s\n", what.c_str());
    std::abort();
}

inline void that(bool holds, const std::string& what)
{
    if (!holds)
        fail(what);
}

// Identical bits, or both NaN (a NaN's sign and payload are left open).
inline bool same_bits(double a, double b)
{
    std::uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y || (std::isnan(a) && std::isnan(b));
}

inline std::string hex(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

inline void same(const std::string& what, double got, double want)
{
    if (!same_bits(got, want))
        fail(what + ": got " + hex(got) + ", want " + hex(want));
}

inline void same(const std::string& what, const tarnvell::Vector& got, const reference::Vec& want)
{
    that(got.size() == reference::size(want), what + ": size " + std::to_string(got.size()));
    for (int i = 0; i < got.size(); ++i)
        same(what + " element " + std::to_string(i), got[i], reference::get(want, i));
}

inline void same(const std::string& what, const tarnvell::Matrix& got, const reference::Mat& want)
{
    that(got.rows() == want.rows && got.cols() == want.cols,
         what + ": shape " + std::to_string(got.rows()) + "x" + std::to_string(got.cols()));
    for (int j = 0; j < got.cols(); ++j)
        for (int i = 0; i < got.rows(); ++i)
            same(what + " element (" + std::to_string(i) + ", " + std::to_string(j) + ")", got(i, j),
                 want.at(i, j));
}

} // namespace check

#endif
