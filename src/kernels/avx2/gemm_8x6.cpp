// AVX2 8 x 6 micro-kernel: twelve 4-wide accumulators (8 rows by 6 columns of C),
// per step two vector loads of A and six broadcasts of B. That is eight loads for
// twelve multiplies and twelve adds, so the arithmetic pipes, not the load ports,
// set the pace, and the sixteen vector registers hold the tile, A's two vectors,
// the broadcast and one product without spilling.
//
// Multiply and add (or subtract) are separate instructions, each rounded, as the
// element order requires. The tile is written in assembly for its loop overhead: a
// step's 32 instructions fill most of the 6 cycles its 24 multiplies and adds take
// on two pipes each, and the compiler's loop spends one to two more per step on
// its pointers and counters, leaving less room to catch up after a cache miss.
// Here a pass of eight steps spends four (two pointer adds, a compare and a
// branch); that made whole products 1% to 3% faster.
#include "kernels/avx2/kernel_set.hpp"

#include "kernels/avx2/gemm_packing.hpp"
#include "kernels/gemm_tile.hpp"

namespace tarnvell {
namespace kernels {
namespace avx2 {

namespace {

// Registers: accumulators of column j in ymm(2j) (rows 0-3) and ymm(2j+1) (rows
// 4-7); A's vectors in ymm12 and ymm13; B's broadcast in ymm14, which then takes
// the second product; the first product in ymm15.
// clang-format off

// c = product + c, and c = c - product: the operand order of the scalar terms.
#define TV_ADD(c, product) "vaddpd " c ", " product ", " c "\n\t"
#define TV_SUBTRACT(c, product) "vsubpd " product ", " c ", " c "\n\t"

// Column j of step s: A's vectors times B's value, combined into the column's pair.
#define TV_COLUMN(COMBINE, s, j, low, high)               \
    "vbroadcastsd 48*" #s "+8*" #j "(%[b]), %%ymm14\n\t"  \
    "vmulpd %%ymm14, %%ymm12, %%ymm15\n\t"                \
    "vmulpd %%ymm14, %%ymm13, %%ymm14\n\t"                \
    COMBINE(low, "%%ymm15")                               \
    COMBINE(high, "%%ymm14")

// Step s past the current panel positions a and b.
#define TV_STEP(COMBINE, s)                               \
    "vmovupd 64*" #s "(%[a]), %%ymm12\n\t"                \
    "vmovupd 64*" #s "+32(%[a]), %%ymm13\n\t"             \
    TV_COLUMN(COMBINE, s, 0, "%%ymm0", "%%ymm1")          \
    TV_COLUMN(COMBINE, s, 1, "%%ymm2", "%%ymm3")          \
    TV_COLUMN(COMBINE, s, 2, "%%ymm4", "%%ymm5")          \
    TV_COLUMN(COMBINE, s, 3, "%%ymm6", "%%ymm7")          \
    TV_COLUMN(COMBINE, s, 4, "%%ymm8", "%%ymm9")          \
    TV_COLUMN(COMBINE, s, 5, "%%ymm10", "%%ymm11")

// The tile's start and end, column j's pointer in r8.
#define TV_LOAD_COLUMN(j, low, high)                      \
    "mov 8*" #j "(%[c]), %%r8\n\t"                        \
    "vmovupd (%%r8), " low "\n\t"                         \
    "vmovupd 32(%%r8), " high "\n\t"
#define TV_STORE_COLUMN(j, low, high)                     \
    "mov 8*" #j "(%[c]), %%r8\n\t"                        \
    "vmovupd " low ", (%%r8)\n\t"                         \
    "vmovupd " high ", 32(%%r8)\n\t"
#define TV_ZERO_COLUMN(j, low, high)                      \
    "vxorpd " low ", " low ", " low "\n\t"                \
    "vxorpd " high ", " high ", " high "\n\t"
#define TV_EACH_COLUMN(OF)                                \
    OF(0, "%%ymm0", "%%ymm1")                             \
    OF(1, "%%ymm2", "%%ymm3")                             \
    OF(2, "%%ymm4", "%%ymm5")                             \
    OF(3, "%%ymm6", "%%ymm7")                             \
    OF(4, "%%ymm8", "%%ymm9")                             \
    OF(5, "%%ymm10", "%%ymm11")

// The tile: its start (C's values, or +0.0 from zeroing), eight steps per pass
// while a has not reached end, one step per pass for the rest, C's values stored.
#define TV_TILE(START, COMBINE)                           \
    __asm__ volatile(                                     \
        TV_EACH_COLUMN(START)                             \
        "cmp %[a], %[end]\n\t"                            \
        "je 2f\n\t"                                       \
        "1:\n\t"                                          \
        TV_STEP(COMBINE, 0)                               \
        TV_STEP(COMBINE, 1)                               \
        TV_STEP(COMBINE, 2)                               \
        TV_STEP(COMBINE, 3)                               \
        TV_STEP(COMBINE, 4)                               \
        TV_STEP(COMBINE, 5)                               \
        TV_STEP(COMBINE, 6)                               \
        TV_STEP(COMBINE, 7)                               \
        "add $64*8, %[a]\n\t"                             \
        "add $48*8, %[b]\n\t"                             \
        "cmp %[a], %[end]\n\t"                            \
        "jne 1b\n\t"                                      \
        "2:\n\t"                                          \
        "test %[rest], %[rest]\n\t"                       \
        "je 4f\n\t"                                       \
        "3:\n\t"                                          \
        TV_STEP(COMBINE, 0)                               \
        "add $64, %[a]\n\t"                               \
        "add $48, %[b]\n\t"                               \
        "dec %[rest]\n\t"                                 \
        "jne 3b\n\t"                                      \
        "4:\n\t"                                          \
        TV_EACH_COLUMN(TV_STORE_COLUMN)                   \
        "vzeroupper\n\t"                                  \
        : [a] "+r"(a), [b] "+r"(b), [rest] "+r"(rest)     \
        : [c] "r"(c), [end] "r"(end)                      \
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", \
          "xmm12", "xmm13", "xmm14", "xmm15", "r8", "memory", "cc")

// clang-format on

constexpr std::ptrdiff_t unrolled = 8; // steps per pass of TV_TILE's first loop

struct Tile8x6 {
    static constexpr std::ptrdiff_t mr = 8, nr = 6;
    static constexpr bool masked = false;
    static constexpr PackB pack_b_panels = pack_b_6_avx2;

    template <Update op>
    static void run(std::ptrdiff_t kc, const double* a, const double* b, double* const* c)
    {
        const double* const end = a + kc / unrolled * unrolled * mr;
        std::ptrdiff_t rest = kc % unrolled;
        if constexpr (op == Update::assign)
            TV_TILE(TV_ZERO_COLUMN, TV_ADD);
        else if constexpr (op == Update::add)
            TV_TILE(TV_LOAD_COLUMN, TV_ADD);
        else
            TV_TILE(TV_LOAD_COLUMN, TV_SUBTRACT);
    }
};

#undef TV_TILE
#undef TV_EACH_COLUMN
#undef TV_ZERO_COLUMN
#undef TV_STORE_COLUMN
#undef TV_LOAD_COLUMN
#undef TV_STEP
#undef TV_COLUMN
#undef TV_SUBTRACT
#undef TV_ADD

} // namespace

constexpr GemmTile tile_8x6 = gemm_tile<Tile8x6>();

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
