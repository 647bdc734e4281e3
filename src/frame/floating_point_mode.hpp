// The floating-point mode the library computes in: IEEE's default (round to
// nearest, ties to even; subnormal inputs and results kept), whatever mode the
// caller set. A library built for speed over exactness may set flush-to-zero when
// it loads, and a caller may choose another rounding.
#ifndef TARNVELL_SRC_FRAME_FLOATING_POINT_MODE_HPP
#define TARNVELL_SRC_FRAME_FLOATING_POINT_MODE_HPP

#if defined(__SSE2__)
#include <xmmintrin.h>
#elif defined(__powerpc64__)
#include <cstdint>
#include <cstring>
#endif

namespace tarnvell {
namespace detail {

// The processor's floating-point control register: read, write, and mode_bits, the
// bits that choose the rounding and the treatment of subnormals. On each of these
// processors IEEE's default mode is every one of those bits clear; the register's
// other bits (exception masks and flags) are the caller's and stay as they are.
namespace fp_control {

#if defined(__SSE2__)
// MXCSR, which every double operation of x86-64 and of the 32-bit x86 build
// (compiled with -mfpmath=sse) obeys: denormals are zero (bit 6), rounding control
// (bits 13-14), flush to zero (bit 15).
using Word = unsigned int;
constexpr Word mode_bits = 0x0040u | 0x6000u | 0x8000u;
inline Word read() { return _mm_getcsr(); }
inline void write(Word word) { _mm_setcsr(word); }
#elif defined(__aarch64__)
// FPCR: rounding mode (bits 22-23) and flush to zero (bit 24); with FEAT_AFP also
// flush inputs to zero (bit 0), the alternate handling of subnormals (bit 1) and
// scalar results merged into the rest of their vector register (bit 2), which code
// compiled for the default does not expect. Without FEAT_AFP bits 0-2 read as
// zero.
using Word = unsigned int;
constexpr Word mode_bits = 0x1u | 0x2u | 0x4u | 0x00C00000u | 0x01000000u;
inline Word read() { return __builtin_aarch64_get_fpcr(); }
inline void write(Word word) { __builtin_aarch64_set_fpcr(word); }
#elif defined(__powerpc64__)
// FPSCR: rounding (bits 0-1 of the low word, 62-63 in POWER's numbering) and
// non-IEEE mode (bit 2, 61), which may flush subnormals to zero. A write sets field
// 7 alone (those three bits and the inexact exception's enable), never the status.
using Word = std::uint64_t;
constexpr Word mode_bits = 0x7u;
inline Word read()
{
    const double image = __builtin_mffs();
    Word word;
    std::memcpy(&word, &image, sizeof word);
    return word;
}
inline void write(Word word)
{
    double image;
    std::memcpy(&image, &word, sizeof image);
    __builtin_mtfsf(0x01, image);
}
#elif defined(__s390x__)
// FPC: the binary rounding mode (bits 0-2, 29-31 in IBM Z's numbering).
using Word = unsigned int;
constexpr Word mode_bits = 0x7u;
inline Word read() { return __builtin_s390_efpc(); }
inline void write(Word word) { __builtin_s390_sfpc(word); }
#else
// WebAssembly has no modes: every operation rounds to nearest and keeps
// subnormals. Other processors are left as the caller has them.
using Word = unsigned int;
constexpr Word mode_bits = 0u;
inline Word read() { return 0u; }
inline void write(Word) {}
#endif

} // namespace fp_control

// Sets IEEE's default mode for the scope's lifetime if the caller is in another,
// and gives the caller's mode back at its end, by return or by throw. The status
// flags raised in between stay raised, for the caller to see. In the default mode
// it costs one read of the register.
class DefaultFloatingPointMode {
public:
    DefaultFloatingPointMode() noexcept : caller(fp_control::read())
    {
        if ((caller & fp_control::mode_bits) != 0)
            fp_control::write(caller & ~fp_control::mode_bits);
    }
    ~DefaultFloatingPointMode()
    {
        if ((caller & fp_control::mode_bits) != 0)
            fp_control::write((fp_control::read() & ~fp_control::mode_bits) |
                              (caller & fp_control::mode_bits));
    }
    DefaultFloatingPointMode(const DefaultFloatingPointMode&) = delete;
    DefaultFloatingPointMode& operator=(const DefaultFloatingPointMode&) = delete;

private:
    const fp_control::Word caller;
};

} // namespace detail
} // namespace tarnvell

#endif
