// Element-wise vector kernels: each output element is one rounded operation, so
// any number of them can be computed at once.
#ifndef TARNVELL_SRC_KERNELS_ELEMENTWISE_HPP
#define TARNVELL_SRC_KERNELS_ELEMENTWISE_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {

struct ElementwiseKernels {
    // out[i] = a[i] + b[i]
    void (*sum)(std::ptrdiff_t n, const double* a, const double* b, double* out) = nullptr;
    // out[i] = a[i] - b[i]
    void (*difference)(std::ptrdiff_t n, const double* a, const double* b, double* out) = nullptr;
    // v[i] = factor * v[i]
    void (*scale)(std::ptrdiff_t n, double factor, double* v) = nullptr;
    // whether a[i] == b[i] for all i
    bool (*equal)(std::ptrdiff_t n, const double* a, const double* b) = nullptr;
};

} // namespace kernels
} // namespace tarnvell

#endif
