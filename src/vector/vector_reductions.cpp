// Dot product, norm and cosine: each is one sequential sum in index order.
#include <tarnvell/tarnvell.hpp>

#include <algorithm>
#include <cmath>

namespace tarnvell {

double Vector::operator*(const Vector& other) const
{
    const int n = std::min(dim, other.dim);
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        s = elems[i] * other.elems[i] + s;
    return s;
}

double Vector::norma() const { return std::sqrt(*this * *this); }

double V_cos(const Vector& a, const Vector& b)
{
    const double d = a * b;
    const double na = a.norma();
    const double nb = b.norma();
    return d / (na * nb);
}

} // namespace tarnvell
