// Dot product, norm and cosine: the operations layer's, over the vectors'
// elements. The dot product stops at the shorter vector; the cosine's norms run
// over each vector's own.
#include <tarnvell/tarnvell.hpp>

#include <algorithm>

#include "frame/access.hpp"
#include "operations/vectors.hpp"

namespace tarnvell {

using detail::Access;
using operations::InputVector;

double Vector::operator*(const Vector& other) const
{
    const int n = std::min(dim, other.dim);
    double s = 0.0;
    operations::dot(InputVector{n, elems, 1}, InputVector{n, other.elems, 1}, &s);
    return s;
}

double Vector::norma() const
{
    double s = 0.0;
    operations::norm(InputVector{dim, elems, 1}, &s);
    return s;
}

double V_cos(const Vector& a, const Vector& b)
{
    return operations::cosine_of_any_sizes(InputVector{a.size(), Access::data(a), 1},
                                           InputVector{b.size(), Access::data(b), 1});
}

} // namespace tarnvell
