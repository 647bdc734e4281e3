/*
 * Checks shapes and addressability, then leaves the arithmetic to MatrixProduct inside guarded(),
 * which turns exceptions into an Outcome. The checks come before any write, so a refused call
 * leaves the result as it was. A single product goes through run_once(), while a stack builds one
 * MatrixProduct from its first matrices and runs it on each in turn.
 */
#include "operations/products.hpp"

#include "frame/floating_point_mode.hpp"
#include "operations/matrix_product.hpp"
#include "operations/shapes.hpp"

namespace tarnvell {
namespace operations {

namespace {

// The checks of c = a b, in order.
// The shape checks; out_of_range first where the matrices must exist.
Outcome check_product(const Input& a, const Input& b, const Output& c, bool exist = true)
{
    if (exist && (!addressable(a) || !addressable(b) || !addressable(c)))
        return Outcome::out_of_range;
    if (a.cols != b.rows || c.rows != a.rows || c.cols != b.cols)
        return Outcome::sizes;
    return Outcome::ok;
}

} // namespace

Outcome multiply(const Input& a, const Input& b, const Output& c) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Outcome checked = check_product(a, b, c);
    if (checked != Outcome::ok)
        return checked;
    return guarded([&] {
        MatrixProduct::run_once(a, b, c);
        return Outcome::ok;
    });
}

Outcome multiply_vector(const Input& a, const InputVector& x, const OutputVector& y) noexcept
{
    return multiply(a, x.as_column(), y.as_column());
}

Outcome multiply_many(const InputStack& a, const InputStack& b, const OutputStack& c) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    if (a.count < 0 || !addressable(a) || !addressable(b) || !addressable(c))
        return Outcome::out_of_range;
    if (b.count != a.count || c.count != a.count)
        return Outcome::sizes;
    // The matrices of an empty stack need not be addressable, but their shapes must still fit:
    // with a count of 0, mismatched shapes give sizes, not ok.
    const Outcome checked = check_product(a.first, b.first, c.first, a.count > 0);
    if (checked != Outcome::ok || a.count == 0)
        return checked;
    return guarded([&] {
        // Built inside guarded() because its constructor may allocate.
        MatrixProduct product(a.first, b.first, c.first);
        for (Index t = 0; t < a.count; ++t)
            product.run(a.at(t), b.at(t), c.at(t));
        return Outcome::ok;
    });
}

} // namespace operations
} // namespace tarnvell
