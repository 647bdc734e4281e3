// What `in >> double` is known to do with each standard library where libstdc++
// and libc++ differ. Both store the double nearest to an ordinary text; they part
// on texts beyond the range of normal doubles and on the words inf and nan:
//   libstdc++: an overflowing text stores the largest double with its sign and
//              sets failbit; a subnormal text is read without failbit; inf, -inf
//              and nan are no numbers (0 and failbit).
//   libc++:    stores what strtod returns and sets failbit when strtod reports a
//              range error: infinity with its sign on overflow; a subnormal value
//              with failbit when the C library reports underflow, which
//              Emscripten's does for most subnormal texts; inf, -inf and nan are
//              read as the infinities and a quiet NaN.
#ifndef TARNVELL_TESTS_EXTRACTION_HPP
#define TARNVELL_TESTS_EXTRACTION_HPP

#include <cstdint>
#include <limits>

namespace support {

struct Extraction {
    const char* text;
    std::uint64_t bits; // what the element receives
    bool failed;        // failbit afterwards
};

#if defined(_LIBCPP_VERSION)
constexpr const char* standard_library = "libc++";
constexpr double overflowed = std::numeric_limits<double>::infinity();
#else
constexpr const char* standard_library = "libstdc++";
constexpr double overflowed = std::numeric_limits<double>::max();
#endif

// The texts on which the libraries differ, with this library's known outcome.
// libc++'s failbits on subnormal texts are those of Emscripten's C library; under
// another C library the table needs that library's entries.
constexpr Extraction differing_extractions[] = {
#if defined(_LIBCPP_VERSION)
    {"5e-324", 0x0000000000000001, true},
    {"1e-310", 0x000012688b70e62b, true},
    {"2.2250738585072011e-308", 0x000fffffffffffff, true},
    {"4.9406564584124654e-324", 0x0000000000000001, false},
    {"1e309", 0x7ff0000000000000, true},
    {"-1e400", 0xfff0000000000000, true},
    {"inf", 0x7ff0000000000000, false},
    {"-inf", 0xfff0000000000000, false},
    {"nan", 0x7ff8000000000000, false},
#else
    {"5e-324", 0x0000000000000001, false},
    {"1e-310", 0x000012688b70e62b, false},
    {"2.2250738585072011e-308", 0x000fffffffffffff, false},
    {"4.9406564584124654e-324", 0x0000000000000001, false},
    {"1e309", 0x7fefffffffffffff, true},
    {"-1e400", 0xffefffffffffffff, true},
    {"inf", 0x0000000000000000, true},
    {"-inf", 0x0000000000000000, true},
    {"nan", 0x0000000000000000, true},
#endif
};

} // namespace support

#endif
