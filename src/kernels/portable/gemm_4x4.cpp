// Portable 4 x 4 micro-kernel in plain C++, for CPUs without a dedicated variant.
#include "kernels/portable/table.hpp"

#include "kernels/gemm_packing.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

namespace {

constexpr std::ptrdiff_t mr = 4, nr = 4;

// Packed panels give four row values of a and four column values of b per step; c holds one
// pointer per column.
template <Update op> void tile(std::ptrdiff_t kc, const double* a, const double* b, double* const* c)
{
    double acc[nr][mr];
    // Assign never reads C, so its old contents don't matter; with kc = 0 it stores zeros.
    for (std::ptrdiff_t j = 0; j < nr; ++j)
        for (std::ptrdiff_t i = 0; i < mr; ++i)
            acc[j][i] = op == Update::assign ? 0.0 : c[j][i];
    for (std::ptrdiff_t p = 0; p < kc; ++p, a += mr, b += nr)
        for (std::ptrdiff_t j = 0; j < nr; ++j)
            for (std::ptrdiff_t i = 0; i < mr; ++i) {
                const double product = a[i] * b[j];
                // Each product goes straight into the running value in order of p, since another
                // order would round differently.
                acc[j][i] = op == Update::subtract ? acc[j][i] - product : product + acc[j][i];
            }
    for (std::ptrdiff_t j = 0; j < nr; ++j)
        for (std::ptrdiff_t i = 0; i < mr; ++i)
            c[j][i] = acc[j][i];
}

} // namespace

// Full blocks split into whole panels: 128 / 4 = 32 of A, 1024 / 4 = 256 of B.
GemmVariant gemm_4x4()
{
    return {"portable 4x4",
            mr,
            nr,
            128,
            256,
            1024,
            tile<Update::add>,
            tile<Update::subtract>,
            tile<Update::assign>,
            pack_a<mr>,
            pack_b<nr>};
}

} // namespace portable
} // namespace kernels
} // namespace tarnvell
