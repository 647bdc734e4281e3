// Portable 4 x 4 micro-kernel in plain C++, for CPUs without a dedicated variant.
#include "kernels/portable/kernel_set.hpp"

#include "kernels/gemm_tile.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

namespace {

struct Tile4x4 {
    static constexpr std::ptrdiff_t mr = 4, nr = 4;
    static constexpr bool masked = false;
    static constexpr PackB pack_b_panels = pack_b<nr>;

    template <Update op>
    static void run(std::ptrdiff_t kc, const double* a, const double* b, double* const* c)
    {
        // Indexed column first, like c, so acc[j] holds four consecutive rows of column j and the
        // innermost loops run over adjacent doubles.
        double acc[nr][mr];
        // For assign, c is not read, so old values there, NaN included, cannot reach the result;
        // with kc zero the tile is stored as zeros.
        for (std::ptrdiff_t j = 0; j < nr; ++j)
            for (std::ptrdiff_t i = 0; i < mr; ++i)
                acc[j][i] = op == Update::assign ? 0.0 : c[j][i];
        // Each step takes four values of a and four of b, so at p = 2 both pointers stand 8
        // doubles past their start.
        for (std::ptrdiff_t p = 0; p < kc; ++p, a += mr, b += nr)
            for (std::ptrdiff_t j = 0; j < nr; ++j)
                for (std::ptrdiff_t i = 0; i < mr; ++i) {
                    const double product = a[i] * b[j];
                    acc[j][i] = op == Update::subtract ? acc[j][i] - product : product + acc[j][i];
                }
        for (std::ptrdiff_t j = 0; j < nr; ++j)
            for (std::ptrdiff_t i = 0; i < mr; ++i)
                c[j][i] = acc[j][i];
    }
};

} // namespace

constexpr GemmTile tile_4x4 = gemm_tile<Tile4x4>();

} // namespace portable
} // namespace kernels
} // namespace tarnvell
