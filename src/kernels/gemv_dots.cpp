/*
 * Takes the dot product of one strided vector with each column of a matrix: column_dots splits the
 * columns into groups of eight, then singles, and dots sweeps each group once down its rows.
 */
#include "kernels/gemv.hpp"

namespace tarnvell {
namespace kernels {

namespace {

using Index = std::ptrdiff_t;

// Eight chains hide the add latency; more spill registers.
constexpr int chains = 8;

template <int count>
void dots(Index k, const double* u, Index u_step, const double* w, Index w_col_stride, double* c,
          Index c_step)
{
    double s[count];
    for (int r = 0; r < count; ++r)
        s[r] = 0.0;
    for (Index i = 0; i < k; ++i) {
        const double ui = u[i * u_step];
        for (int r = 0; r < count; ++r)
            s[r] = ui * w[r * w_col_stride + i] + s[r];
    }
    // c is written only here, after the sweep, so k = 0 stores +0.0.
    for (int r = 0; r < count; ++r)
        c[r * c_step] = s[r];
}

} // namespace

void column_dots(Index k, Index n, const double* u, Index u_step, const double* w, Index w_col_stride,
                 double* c, Index c_step)
{
    Index j = 0;
    for (; j + chains <= n; j += chains)
        dots<chains>(k, u, u_step, w + j * w_col_stride, w_col_stride, c + j * c_step, c_step);
    // For n = 19, groups start at columns 0 and 8, and columns 16 to 18 go singly.
    for (; j < n; ++j)
        dots<1>(k, u, u_step, w + j * w_col_stride, w_col_stride, c + j * c_step, c_step);
}

} // namespace kernels
} // namespace tarnvell
