// Vector storage and element-wise arithmetic.
#include <tarnvell/tarnvell.hpp>

#include <algorithm>

#include "frame/array_length.hpp"
#include "frame/failure.hpp"
#include "frame/floating_point_mode.hpp"
#include "frame/messages.hpp"
#include "kernels/kernel_table.hpp"

namespace tarnvell {

using detail::array_length;

// The trailing () sets every element to +0.0; the other allocations here omit it because their
// elements are written right afterwards.
Vector::Vector(int n) : elems(new double[array_length(n)]()), dim(n) {}

// The length is read from source.dim because members are initialized in declaration order,
// whatever order this list has.
Vector::Vector(const Vector& source) : elems(new double[array_length(source.dim)]), dim(source.dim)
{
    std::copy(source.elems, source.elems + dim, elems);
}

Vector& Vector::operator=(const Vector& source)
{
    // Only saves work: the copy below is complete before the old array is released.
    if (this == &source)
        return *this;
    // Allocate before releasing, so a failed allocation leaves this vector intact.
    double* fresh = new double[array_length(source.dim)];
    std::copy(source.elems, source.elems + source.dim, fresh);
    delete[] elems;
    elems = fresh;
    dim = source.dim;
    return *this;
}

Vector Vector::operator+(const Vector& other) const
{
    const detail::DefaultFloatingPointMode mode;
    if (other.dim != dim)
        failure::exit_with(messages::vector_sum_sizes);
    // The array starts uninitialized, so the kernel must write all dim elements.
    Vector result(new double[array_length(dim)], dim);
    kernels::active_kernels().elementwise.sum(dim, elems, other.elems, result.elems);
    return result;
}

Vector Vector::operator-(const Vector& other) const
{
    const detail::DefaultFloatingPointMode mode;
    if (other.dim != dim)
        failure::exit_with(messages::vector_difference_sizes);
    Vector result(new double[array_length(dim)], dim);
    kernels::active_kernels().elementwise.difference(dim, elems, other.elems, result.elems);
    return result;
}

// Scales this vector in place and returns it, so v * 2.0 turns v = {1, 2} into {2, 4}.
Vector& Vector::operator*(const double factor)
{
    const detail::DefaultFloatingPointMode mode;
    kernels::active_kernels().elementwise.scale(dim, factor, elems);
    return *this;
}

// Also works in place: -v changes v itself, and a zero element changes sign too.
Vector& Vector::operator-()
{
    const detail::DefaultFloatingPointMode mode;
    return *this * -1.0;
}

int Vector::operator==(const Vector& other) const
{
    const detail::DefaultFloatingPointMode mode;
    // Sizes are compared first, so the kernel runs only when both arrays have dim elements.
    return dim == other.dim && kernels::active_kernels().elementwise.equal(dim, elems, other.elems) ? 1 : 0;
}

int Vector::operator!=(const Vector& other) const
{
    const detail::DefaultFloatingPointMode mode;
    // Derived from ==, so exactly one of the two operators gives 1, whatever the elements.
    return *this == other ? 0 : 1;
}

} // namespace tarnvell
