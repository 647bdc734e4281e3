// SIMD128 4 x 4 micro-kernel: eight 2-wide accumulators (4 rows by 4 columns of
// C), per step two vector loads of A and four splats of B. With A's two vectors, a
// splat and a product beside them that is twelve of the sixteen vector registers
// x86-64 engines map v128 onto, so the tile stays in registers. Multiply and add
// (or subtract) are separate f64x2 instructions, each rounded.
#include "kernels/simd128/kernel_set.hpp"

#include "kernels/gemm_tile.hpp"
#include "kernels/simd128/lanes.hpp"

namespace tarnvell {
namespace kernels {
namespace simd128 {

namespace {

struct Tile4x4 {
    static constexpr std::ptrdiff_t mr = 4, nr = 4;
    static constexpr bool masked = false;
    static constexpr PackB pack_b_panels = pack_b<nr>;

    template <Update op>
    static void run(std::ptrdiff_t kc, const double* a, const double* b, double* const* c);
};

template <Update op> void Tile4x4::run(std::ptrdiff_t kc, const double* a, const double* b, double* const* c)
{
    v128_t acc[nr][2];
    for (std::ptrdiff_t j = 0; j < nr; ++j)
        for (int h = 0; h < 2; ++h)
            acc[j][h] = op == Update::assign ? Lane2::zero() : Lane2::load(c[j] + 2 * h);
    for (std::ptrdiff_t p = 0; p < kc; ++p, a += mr, b += nr) {
        const v128_t low = Lane2::load(a), high = Lane2::load(a + 2);
        for (std::ptrdiff_t j = 0; j < nr; ++j) {
            const v128_t y = Lane2::broadcast(b[j]);
            if (op == Update::subtract) {
                acc[j][0] = Lane2::sub(acc[j][0], Lane2::mul(low, y));
                acc[j][1] = Lane2::sub(acc[j][1], Lane2::mul(high, y));
            } else {
                acc[j][0] = Lane2::add(Lane2::mul(low, y), acc[j][0]);
                acc[j][1] = Lane2::add(Lane2::mul(high, y), acc[j][1]);
            }
        }
    }
    for (std::ptrdiff_t j = 0; j < nr; ++j)
        for (int h = 0; h < 2; ++h)
            Lane2::store(c[j] + 2 * h, acc[j][h]);
}

} // namespace

constexpr GemmTile tile_4x4 = gemm_tile<Tile4x4>();

} // namespace simd128
} // namespace kernels
} // namespace tarnvell
