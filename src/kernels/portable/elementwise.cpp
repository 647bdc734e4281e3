// Portable element-wise kernels: plain loops that the compiler vectorises.
#include "kernels/portable/kernel_set.hpp"

#include "kernels/elementwise_loops.hpp"
#include "kernels/scalar_lane.hpp"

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

} // namespace

// Blocks of eight compared without stopping inside a block, so the comparisons
// vectorise; the answer is the same as stopping at the first difference.
constexpr ElementwiseKernels elementwise = [] {
    ElementwiseKernels kernels;
    kernels.sum = sum;
    kernels.difference = difference;
    kernels.scale = scale;
    kernels.equal = equal<ScalarLane, 8>;
    return kernels;
}();

} // namespace portable
} // namespace kernels
} // namespace tarnvell
