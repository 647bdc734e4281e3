// Kernels for shapes small enough that their operands stay in cache, where packing
// and blocking cost more than they save.
//
//   product(m, n, k, a, b, c): for every 0 <= i < m, 0 <= j < n,
//     c(i, j) = a(i, k) * b(k, j) + c(i, j) for k ascending from c(i, j) = +0.0,
//   with the operands' columns read in place (column j of a matrix at columns[j],
//   contiguous). C is written, never read; it must not overlap A or B.
//
//   row_step(rows, n, stride, k, begin, d): one Gauss-Jordan step on n rows stored
//   one after another, row i at rows + i * stride, for the columns from begin up
//   to stride (a multiple of row_alignment, rows starting on such a multiple):
//     row k:           x(q) = x(q) / d
//     every row i != k: x(q) = x(q) - row_k(q) * f(i), f(i) being row i's column k
//                       read before the row changes.
//   The columns below begin are dead (read by nothing after this step); a kernel
//   may overwrite them down to a multiple of its vector width, column k included.
#ifndef TARNVELL_SRC_KERNELS_SMALL_SHAPES_HPP
#define TARNVELL_SRC_KERNELS_SMALL_SHAPES_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {

struct SmallShapeKernels {
    // Largest m, n and k the product takes; larger products go through the
    // blocked driver.
    std::ptrdiff_t product_limit;
    void (*product)(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k, const double* const* a,
                    const double* const* b, double* const* c);
    // Largest n inverted with row_step, on W and R side by side; larger matrices go
    // the blocked way.
    std::ptrdiff_t inversion_limit;
    void (*row_step)(double* rows, std::ptrdiff_t n, std::ptrdiff_t stride, std::ptrdiff_t k,
                     std::ptrdiff_t begin, double d);
};

// Wide enough for every instruction set's vectors.
constexpr std::ptrdiff_t row_alignment = 8;

} // namespace kernels
} // namespace tarnvell

#endif
