// Matrix products over views: element (i, j) of the result is the sum over k of
// a(i, k) * b(k, j), each product and each add rounded, k ascending from +0.0.
// The result must not overlap an operand. Each returns Outcome::ok with the result
// written, or the first failed check with the result untouched.
#ifndef TARNVELL_SRC_OPERATIONS_PRODUCTS_HPP
#define TARNVELL_SRC_OPERATIONS_PRODUCTS_HPP

#include "operations/outcome.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

// c (a.rows x b.cols) = a b. a.cols != b.rows, or c of another shape: sizes.
// O(a.rows * a.cols * b.cols); the blocked way's packing buffers are its only
// allocation.
Outcome multiply(const Input& a, const Input& b, const Output& c) noexcept;

// y (a.rows) = a x, the product with x as one column. a.cols != x.size, or y of
// another size: sizes. O(a.rows * a.cols).
Outcome multiply_vector(const Input& a, const InputVector& x, const OutputVector& y) noexcept;

// c.at(t) = a.at(t) b.at(t) for every t, the way chosen once for all. Counts or
// shapes that differ: sizes. O(count * m * k * n).
Outcome multiply_many(const InputStack& a, const InputStack& b, const OutputStack& c) noexcept;

} // namespace operations
} // namespace tarnvell

#endif
