// Dot product, norm and cosine over vector views: each sum one sequential chain in
// index order from +0.0, never reordered, so its speed is one add latency per
// element. O(n), no allocation.
#ifndef TARNVELL_SRC_OPERATIONS_VECTORS_HPP
#define TARNVELL_SRC_OPERATIONS_VECTORS_HPP

#include "operations/outcome.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

// *result = the sum of x[i] * y[i]. Sizes differ: sizes.
Outcome dot(const InputVector& x, const InputVector& y, double* result) noexcept;

// *result = sqrt(dot(x, x)).
Outcome norm(const InputVector& x, double* result) noexcept;

// *result = dot(x, y) / (norm(x) * norm(y)). Sizes differ: sizes.
Outcome cosine(const InputVector& x, const InputVector& y, double* result) noexcept;

// The cosine of vectors of any sizes: the dot product over their common length,
// each norm over its own vector.
double cosine_of_any_sizes(const InputVector& x, const InputVector& y) noexcept;

} // namespace operations
} // namespace tarnvell

#endif
