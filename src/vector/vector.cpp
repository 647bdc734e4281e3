// Vector storage and element-wise arithmetic.
#include <tarnvell/tarnvell.hpp>

#include <algorithm>

#include "frame/failure.hpp"
#include "frame/messages.hpp"

namespace tarnvell {

Vector::Vector(int n) : elems(new double[n]()), dim(n) {}

Vector::Vector(const Vector& source) : elems(new double[source.dim]), dim(source.dim)
{
    std::copy(source.elems, source.elems + dim, elems);
}

Vector& Vector::operator=(const Vector& source)
{
    if (this == &source)
        return *this;
    // Allocate before releasing, so a failed allocation leaves this vector intact.
    double* fresh = new double[source.dim];
    std::copy(source.elems, source.elems + source.dim, fresh);
    delete[] elems;
    elems = fresh;
    dim = source.dim;
    return *this;
}

Vector Vector::operator+(const Vector& other) const
{
    if (other.dim != dim)
        failure::exit_with(messages::vector_sum_sizes);
    Vector result(new double[dim], dim);
    for (int i = 0; i < dim; ++i)
        result.elems[i] = elems[i] + other.elems[i];
    return result;
}

Vector Vector::operator-(const Vector& other) const
{
    if (other.dim != dim)
        failure::exit_with(messages::vector_difference_sizes);
    Vector result(new double[dim], dim);
    for (int i = 0; i < dim; ++i)
        result.elems[i] = elems[i] - other.elems[i];
    return result;
}

Vector& Vector::operator*(const double factor)
{
    for (int i = 0; i < dim; ++i)
        elems[i] = factor * elems[i];
    return *this;
}

Vector& Vector::operator-() { return *this * -1.0; }

int Vector::operator==(const Vector& other) const
{
    return dim == other.dim && std::equal(elems, elems + dim, other.elems) ? 1 : 0;
}

int Vector::operator!=(const Vector& other) const { return *this == other ? 0 : 1; }

} // namespace tarnvell
