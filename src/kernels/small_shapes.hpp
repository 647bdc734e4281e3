// The product for shapes small enough that their operands stay in cache, where
// packing and blocking cost more than they save:
//
//   small_product(m, n, k, a, b, c): for every 0 <= i < m, 0 <= j < n,
//     c(i, j) = a(i, k) * b(k, j) + c(i, j) for k ascending from c(i, j) = +0.0,
//   with the operands' columns read in place (column j of a matrix at columns[j],
//   contiguous). C is written, never read; it must not overlap A or B.
//
// Up to which sizes it is used is a configuration's setting (settings.hpp).
#ifndef TARNVELL_SRC_KERNELS_SMALL_SHAPES_HPP
#define TARNVELL_SRC_KERNELS_SMALL_SHAPES_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {

using SmallProduct = void (*)(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                              const double* const* b, double* const* c);

} // namespace kernels
} // namespace tarnvell

#endif
