// Portable element-wise kernels: plain loops that the compiler vectorises.
#include "kernels/portable/table.hpp"

namespace tarnvell {
namespace kernels {
namespace portable {

namespace {

void sum(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    for (std::ptrdiff_t i = 0; i < n; ++i)
        out[i] = a[i] + b[i];
}

void difference(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    for (std::ptrdiff_t i = 0; i < n; ++i)
        out[i] = a[i] - b[i];
}

void scale(std::ptrdiff_t n, double factor, double* v)
{
    for (std::ptrdiff_t i = 0; i < n; ++i)
        v[i] = factor * v[i];
}

// Compares blocks of eight without stopping inside a block, so the comparisons
// vectorise; the answer is the same as stopping at the first difference.
bool equal(std::ptrdiff_t n, const double* a, const double* b)
{
    constexpr std::ptrdiff_t block = 8;
    std::ptrdiff_t i = 0;
    for (; i + block <= n; i += block) {
        bool same = true;
        for (std::ptrdiff_t e = 0; e < block; ++e)
            same &= a[i + e] == b[i + e];
        if (!same)
            return false;
    }
    for (; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

ElementwiseKernels elementwise() { return {sum, difference, scale, equal}; }

} // namespace portable
} // namespace kernels
} // namespace tarnvell
