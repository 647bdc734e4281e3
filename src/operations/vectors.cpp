/*
 * Computes dot products, norms and cosines with scalar loops over strided views. The entry points
 * that return an Outcome check their views before reading any element and write *result only when
 * the checks pass. The summing helper sets no floating-point mode itself, so each caller holds a
 * DefaultFloatingPointMode object while it runs.
 */
#include "operations/vectors.hpp"

#include <algorithm>
#include <cmath>

#include "frame/floating_point_mode.hpp"
#include "operations/shapes.hpp"

namespace tarnvell {
namespace operations {

namespace {

double dot_product(const InputVector& x, const InputVector& y)
{
    double s = 0.0;
    for (Index i = 0; i < x.size; ++i)
        s = x[i] * y[i] + s;
    return s;
}

Outcome check_pair(const InputVector& x, const InputVector& y)
{
    // Addressability comes before the size comparison, so two views of size -1 give out_of_range
    // although their sizes agree.
    if (!addressable(x) || !addressable(y))
        return Outcome::out_of_range;
    return x.size == y.size ? Outcome::ok : Outcome::sizes;
}

} // namespace

Outcome dot(const InputVector& x, const InputVector& y, double* result) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Outcome checked = check_pair(x, y);
    if (checked == Outcome::ok)
        *result = dot_product(x, y);
    return checked;
}

Outcome norm(const InputVector& x, double* result) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    if (!addressable(x))
        return Outcome::out_of_range;
    *result = std::sqrt(dot_product(x, x));
    return Outcome::ok;
}

Outcome cosine(const InputVector& x, const InputVector& y, double* result) noexcept
{
    // The check is integer work only; cosine_of_any_sizes sets the mode for the sums.
    const Outcome checked = check_pair(x, y);
    if (checked == Outcome::ok)
        *result = cosine_of_any_sizes(x, y);
    return checked;
}

// The dot product and both squared norms in one pass: three independent chains,
// each in its own order.
double cosine_of_any_sizes(const InputVector& x, const InputVector& y) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Index common = std::min(x.size, y.size);
    double d = 0.0, sx = 0.0, sy = 0.0;
    for (Index i = 0; i < common; ++i) {
        d = x[i] * y[i] + d;
        sx = x[i] * x[i] + sx;
        sy = y[i] * y[i] + sy;
    }
    for (Index i = common; i < x.size; ++i)
        sx = x[i] * x[i] + sx;
    for (Index i = common; i < y.size; ++i)
        sy = y[i] * y[i] + sy;
    // Separate roots keep the denominator in range: sx = sy = 1e200 gives 1e100 * 1e100, while sx
    // * sy would overflow. Two empty vectors give 0 / 0, a NaN.
    return d / (std::sqrt(sx) * std::sqrt(sy));
}

} // namespace operations
} // namespace tarnvell
