// NEON 8 x 6 micro-kernel: twenty-four 2-wide accumulators (8 rows by 6 columns of
// C), per step four vector loads of A, three of B (two columns each) and, for each
// column, four multiplies by one lane of B's vectors. That is seven loads for
// twenty-four multiplies and twenty-four adds, so the floating-point pipes set the
// pace, and the thirty-two vector registers hold the tile, A's four vectors, B's
// three and one product.
//
// Multiply and add (or subtract) are separate instructions, each rounded, as the
// element order requires; never fmla or fmls. The tile is written in assembly
// because GCC 12 keeps four of the twenty-four accumulators on the stack when it
// schedules the same loop written with intrinsics (a load and a store of each per
// step); here nothing leaves the registers inside the loop, and a pass of four
// steps spends four instructions on its pointers and branch.
#include "kernels/neon/kernel_set.hpp"

#include "kernels/gemm_tile.hpp"
#include "kernels/neon/gemm_packing.hpp"

namespace tarnvell {
namespace kernels {
namespace neon {

namespace {

// Registers: rows 2r and 2r + 1 of column j in v(4j + r); A's vectors in v24 to
// v27; B's in v28 (columns 0 and 1), v29 (2 and 3) and v30 (4 and 5); the product
// in v31.
// clang-format off

// c = product + c, and c = c - product: the operand order of the scalar terms.
#define TV_ADD(c) "fadd " c ".2d, v31.2d, " c ".2d\n\t"
#define TV_SUBTRACT(c) "fsub " c ".2d, " c ".2d, v31.2d\n\t"

// One row pair of a column: A's vector a times lane l of B's vector b, into c.
#define TV_TERM(COMBINE, c, a, b, l)                         \
    "fmul v31.2d, " a ".2d, " b ".d[" #l "]\n\t"             \
    COMBINE(c)

// Column j's four row pairs, from lane l of B's vector b.
#define TV_COLUMN(COMBINE, b, l, c0, c1, c2, c3)             \
    TV_TERM(COMBINE, c0, "v24", b, l)                        \
    TV_TERM(COMBINE, c1, "v25", b, l)                        \
    TV_TERM(COMBINE, c2, "v26", b, l)                        \
    TV_TERM(COMBINE, c3, "v27", b, l)

// Step s past the current panel positions a and b.
#define TV_STEP(COMBINE, s)                                  \
    "ldp q24, q25, [%[a], #64*" #s "]\n\t"                   \
    "ldp q26, q27, [%[a], #64*" #s "+32]\n\t"                \
    "ldp q28, q29, [%[b], #48*" #s "]\n\t"                   \
    "ldr q30, [%[b], #48*" #s "+32]\n\t"                     \
    TV_COLUMN(COMBINE, "v28", 0, "v0", "v1", "v2", "v3")     \
    TV_COLUMN(COMBINE, "v28", 1, "v4", "v5", "v6", "v7")     \
    TV_COLUMN(COMBINE, "v29", 0, "v8", "v9", "v10", "v11")   \
    TV_COLUMN(COMBINE, "v29", 1, "v12", "v13", "v14", "v15") \
    TV_COLUMN(COMBINE, "v30", 0, "v16", "v17", "v18", "v19") \
    TV_COLUMN(COMBINE, "v30", 1, "v20", "v21", "v22", "v23")

// The tile's start and end for column j, registers n0 to n3, its pointer in x9.
#define TV_LOAD_COLUMN(j, n0, n1, n2, n3)                    \
    "ldr x9, [%[c], #8*" #j "]\n\t"                          \
    "ldp q" #n0 ", q" #n1 ", [x9]\n\t"                       \
    "ldp q" #n2 ", q" #n3 ", [x9, #32]\n\t"
#define TV_STORE_COLUMN(j, n0, n1, n2, n3)                   \
    "ldr x9, [%[c], #8*" #j "]\n\t"                          \
    "stp q" #n0 ", q" #n1 ", [x9]\n\t"                       \
    "stp q" #n2 ", q" #n3 ", [x9, #32]\n\t"
#define TV_ZERO_COLUMN(j, n0, n1, n2, n3)                    \
    "movi v" #n0 ".2d, #0\n\t"                               \
    "movi v" #n1 ".2d, #0\n\t"                               \
    "movi v" #n2 ".2d, #0\n\t"                               \
    "movi v" #n3 ".2d, #0\n\t"
#define TV_EACH_COLUMN(OF)                                   \
    OF(0, 0, 1, 2, 3)                                        \
    OF(1, 4, 5, 6, 7)                                        \
    OF(2, 8, 9, 10, 11)                                      \
    OF(3, 12, 13, 14, 15)                                    \
    OF(4, 16, 17, 18, 19)                                    \
    OF(5, 20, 21, 22, 23)

// The tile: its start (C's values, or +0.0), four steps per pass while a has not
// reached end, one step per pass for the rest, C's values stored.
#define TV_TILE(START, COMBINE)                              \
    __asm__ volatile(                                        \
        TV_EACH_COLUMN(START)                                \
        "cmp %[a], %[end]\n\t"                               \
        "b.eq 2f\n\t"                                        \
        "1:\n\t"                                             \
        TV_STEP(COMBINE, 0)                                  \
        TV_STEP(COMBINE, 1)                                  \
        TV_STEP(COMBINE, 2)                                  \
        TV_STEP(COMBINE, 3)                                  \
        "add %[a], %[a], #64*4\n\t"                          \
        "add %[b], %[b], #48*4\n\t"                          \
        "cmp %[a], %[end]\n\t"                               \
        "b.ne 1b\n\t"                                        \
        "2:\n\t"                                             \
        "cbz %[rest], 4f\n\t"                                \
        "3:\n\t"                                             \
        TV_STEP(COMBINE, 0)                                  \
        "add %[a], %[a], #64\n\t"                            \
        "add %[b], %[b], #48\n\t"                            \
        "subs %[rest], %[rest], #1\n\t"                      \
        "b.ne 3b\n\t"                                        \
        "4:\n\t"                                             \
        TV_EACH_COLUMN(TV_STORE_COLUMN)                      \
        : [a] "+r"(a), [b] "+r"(b), [rest] "+r"(rest)        \
        : [c] "r"(c), [end] "r"(end)                         \
        : "v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11", "v12", "v13", "v14", \
          "v15", "v16", "v17", "v18", "v19", "v20", "v21", "v22", "v23", "v24", "v25", "v26", "v27", "v28", \
          "v29", "v30", "v31", "x9", "memory", "cc")

// clang-format on

constexpr std::ptrdiff_t unrolled = 4; // steps per pass of TV_TILE's first loop

struct Tile8x6 {
    static constexpr std::ptrdiff_t mr = 8, nr = 6;
    static constexpr bool masked = false;
    static constexpr PackB pack_b_panels = pack_b_6_neon;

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
#undef TV_TERM
#undef TV_SUBTRACT
#undef TV_ADD

} // namespace

constexpr GemmTile tile_8x6 = gemm_tile<Tile8x6>();

} // namespace neon
} // namespace kernels
} // namespace tarnvell
