// The machine's exact limit: independent multiplies and adds, separate
// instructions, with no dependency the pipes would wait on, on 256-bit registers
// and, where the CPU has them, on 512-bit ones. No exact product runs faster than
// the widest of them, so the harness reads every rate of the library against it.
#include <cstdint>

#include "harness.hpp"
#include "implementations.hpp"

namespace bench {

namespace {

constexpr std::int64_t passes = 1 << 16;
constexpr int passes_per_loop = 4;

// clang-format off
// One multiply chain and one add chain: x = x * 1.0, y = y + 0.0, so the values
// stay what they are however long the loop runs.
#define TV_CHAINS(R, x, y, one, zero)                      \
    "vmulpd %%" R #one ", %%" R #x ", %%" R #x "\n\t"      \
    "vaddpd %%" R #zero ", %%" R #y ", %%" R #y "\n\t"

// Seven pairs of chains on ymm0-ymm13 (the registers every AVX2 CPU has), the
// factor in ymm14 and the addend in ymm15: more in flight than two pipes of each
// kind need at a latency of three cycles.
#define TV_YMM_PASS                                        \
    TV_CHAINS("ymm", 0, 7, 14, 15)  TV_CHAINS("ymm", 1, 8, 14, 15)  \
    TV_CHAINS("ymm", 2, 9, 14, 15)  TV_CHAINS("ymm", 3, 10, 14, 15) \
    TV_CHAINS("ymm", 4, 11, 14, 15) TV_CHAINS("ymm", 5, 12, 14, 15) \
    TV_CHAINS("ymm", 6, 13, 14, 15)

// Twelve pairs on registers 0 to 23 of AVX-512's thirty-two (zmm, or ymm with its
// encoding), the factor in register 30 and the addend in 31.
#define TV_WIDE_PASS(R)                                    \
    TV_CHAINS(R, 0, 12, 30, 31)  TV_CHAINS(R, 1, 13, 30, 31)  \
    TV_CHAINS(R, 2, 14, 30, 31)  TV_CHAINS(R, 3, 15, 30, 31)  \
    TV_CHAINS(R, 4, 16, 30, 31)  TV_CHAINS(R, 5, 17, 30, 31)  \
    TV_CHAINS(R, 6, 18, 30, 31)  TV_CHAINS(R, 7, 19, 30, 31)  \
    TV_CHAINS(R, 8, 20, 30, 31)  TV_CHAINS(R, 9, 21, 30, 31)  \
    TV_CHAINS(R, 10, 22, 30, 31) TV_CHAINS(R, 11, 23, 30, 31)

// Sets every register of the loop to 1.0 and the addend to 0.0, then runs count
// loops of passes_per_loop passes.
#define TV_LIMIT_LOOP(SET, PASS, ...)               \
    __asm__ volatile(                                      \
        SET                                                \
        "1:\n\t"                                           \
        PASS PASS PASS PASS                                \
        "dec %[count]\n\t"                                 \
        "jne 1b\n\t"                                       \
        "vzeroupper\n\t"                                   \
        : [count] "+r"(count)                              \
        : [one] "m"(one)                                   \
        : __VA_ARGS__, "cc")
// clang-format on

const double one = 1.0;

// 14 instructions of 4 doubles per pass.
void ymm_loop(std::int64_t count)
{
    TV_LIMIT_LOOP("vbroadcastsd %[one], %%ymm14\n\t"
                  "vxorpd %%ymm15, %%ymm15, %%ymm15\n\t"
                  "vmovapd %%ymm14, %%ymm0\n\t vmovapd %%ymm14, %%ymm1\n\t vmovapd %%ymm14, %%ymm2\n\t"
                  "vmovapd %%ymm14, %%ymm3\n\t vmovapd %%ymm14, %%ymm4\n\t vmovapd %%ymm14, %%ymm5\n\t"
                  "vmovapd %%ymm14, %%ymm6\n\t vmovapd %%ymm14, %%ymm7\n\t vmovapd %%ymm14, %%ymm8\n\t"
                  "vmovapd %%ymm14, %%ymm9\n\t vmovapd %%ymm14, %%ymm10\n\t vmovapd %%ymm14, %%ymm11\n\t"
                  "vmovapd %%ymm14, %%ymm12\n\t vmovapd %%ymm14, %%ymm13\n\t",
                  TV_YMM_PASS, "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                  "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
}
constexpr double ymm_flops_per_loop = passes_per_loop * 14 * 4;

// The registers of the wide passes set to 1.0, the addend to 0.0.
#define TV_WIDE_SET                                                                                          \
    "vbroadcastsd %[one], %%zmm30\n\t"                                                                       \
    "vpxorq %%zmm31, %%zmm31, %%zmm31\n\t"                                                                   \
    "vmovapd %%zmm30, %%zmm0\n\t vmovapd %%zmm30, %%zmm1\n\t vmovapd %%zmm30, %%zmm2\n\t"                    \
    "vmovapd %%zmm30, %%zmm3\n\t vmovapd %%zmm30, %%zmm4\n\t vmovapd %%zmm30, %%zmm5\n\t"                    \
    "vmovapd %%zmm30, %%zmm6\n\t vmovapd %%zmm30, %%zmm7\n\t vmovapd %%zmm30, %%zmm8\n\t"                    \
    "vmovapd %%zmm30, %%zmm9\n\t vmovapd %%zmm30, %%zmm10\n\t vmovapd %%zmm30, %%zmm11\n\t"                  \
    "vmovapd %%zmm30, %%zmm12\n\t vmovapd %%zmm30, %%zmm13\n\t vmovapd %%zmm30, %%zmm14\n\t"                 \
    "vmovapd %%zmm30, %%zmm15\n\t vmovapd %%zmm30, %%zmm16\n\t vmovapd %%zmm30, %%zmm17\n\t"                 \
    "vmovapd %%zmm30, %%zmm18\n\t vmovapd %%zmm30, %%zmm19\n\t vmovapd %%zmm30, %%zmm20\n\t"                 \
    "vmovapd %%zmm30, %%zmm21\n\t vmovapd %%zmm30, %%zmm22\n\t vmovapd %%zmm30, %%zmm23\n\t"
#define TV_WIDE_CLOBBERS                                                                                     \
    "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11",        \
        "xmm12", "xmm13", "xmm14", "xmm15", "xmm16", "xmm17", "xmm18", "xmm19", "xmm20", "xmm21", "xmm22",   \
        "xmm23", "xmm30", "xmm31"

// 24 instructions of 8 doubles per pass. Registers 16 to 31 need AVX-512, for
// these functions only, which run only where the CPU has it.
__attribute__((target("avx512f"))) void zmm_loop(std::int64_t count)
{
    TV_LIMIT_LOOP(TV_WIDE_SET, TV_WIDE_PASS("zmm"), TV_WIDE_CLOBBERS);
}
constexpr double zmm_flops_per_loop = passes_per_loop * 24 * 8;

// 24 instructions of 4 doubles per pass: the 256-bit limit of a CPU with AVX-512,
// whose thirty-two registers keep more in flight than ymm_loop's sixteen.
__attribute__((target("avx512f,avx512vl"))) void wide_ymm_loop(std::int64_t count)
{
    TV_LIMIT_LOOP(TV_WIDE_SET, TV_WIDE_PASS("ymm"), TV_WIDE_CLOBBERS);
}
constexpr double wide_ymm_flops_per_loop = passes_per_loop * 24 * 4;

#undef TV_LIMIT_LOOP
#undef TV_WIDE_CLOBBERS
#undef TV_WIDE_SET
#undef TV_WIDE_PASS
#undef TV_YMM_PASS
#undef TV_CHAINS

template <void (*loop)(std::int64_t)> Prepare limit_case()
{
    return [] { return Timed{nullptr, [] { loop(passes); }}; };
}

} // namespace

void add_machine_limit()
{
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl"))
        add_case("limit", machine_limit_name, "256-bit", wide_ymm_flops_per_loop * passes,
                 limit_case<wide_ymm_loop>());
    else if (__builtin_cpu_supports("avx2"))
        add_case("limit", machine_limit_name, "256-bit", ymm_flops_per_loop * passes, limit_case<ymm_loop>());
    if (__builtin_cpu_supports("avx512f"))
        add_case("limit", machine_limit_name, "512-bit", zmm_flops_per_loop * passes, limit_case<zmm_loop>());
}

} // namespace bench
