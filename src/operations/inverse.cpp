/*
 * Checks the shapes, then hands the elimination to MatrixInversion, for one matrix or for a stack.
 * The work runs inside guarded because the entry points are noexcept, so an exception leaving them
 * would end the program.
 */
#include "operations/inverse.hpp"

#include "frame/floating_point_mode.hpp"
#include "operations/matrix_inversion.hpp"
#include "operations/shapes.hpp"

namespace tarnvell {
namespace operations {

namespace {

// The shape checks; out_of_range first where the matrices must exist.
Outcome check_inverse(const Input& a, const Output& r, bool exist = true)
{
    // r's shape, once equal to a's, is addressable with it.
    if (exist && !addressable(a))
        return Outcome::out_of_range;
    if (a.rows != a.cols)
        return Outcome::not_square;
    if (r.rows != a.rows || r.cols != a.cols)
        return Outcome::sizes;
    return Outcome::ok;
}

} // namespace

Outcome invert_arranged(const Input& a, const Output& r, int* arrangement) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Outcome checked = check_inverse(a, r);
    if (checked != Outcome::ok)
        return checked;
    return guarded([&] { return MatrixInversion(a, r).run(a, r, arrangement); });
}

// Null asks for no arrangement: the inverse's columns end up in their own places.
Outcome invert(const Input& a, const Output& r) noexcept { return invert_arranged(a, r, nullptr); }

Outcome invert_many(const InputStack& a, const OutputStack& r, Index* failed) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    if (a.count < 0 || !addressable(a) || !addressable(r))
        return Outcome::out_of_range;
    if (r.count != a.count)
        return Outcome::sizes;
    // An empty stack has no first matrix to address, but its shapes must still agree: count 0 with
    // 2 x 3 matrices gives not_square.
    const Outcome checked = check_inverse(a.first, r.first, a.count > 0);
    if (checked != Outcome::ok || a.count == 0 || a.first.rows == 0)
        return checked;
    return guarded([&] {
        // Built once from the first pair and reused for each t.
        MatrixInversion inversion(a.first, r.first);
        return each_until_failure(a.count, failed, [&](Index t) { return inversion.run(a.at(t), r.at(t)); });
    });
}

} // namespace operations
} // namespace tarnvell
