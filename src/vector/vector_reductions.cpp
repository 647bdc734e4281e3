// Dot product, norm and cosine: each sum is one sequential chain in index order,
// never reordered, so its speed is one add latency per element.
#include <tarnvell/tarnvell.hpp>

#include <algorithm>
#include <cmath>

#include "frame/access.hpp"
#include "frame/floating_point_mode.hpp"

namespace tarnvell {

using detail::Access;

double Vector::operator*(const Vector& other) const
{
    const detail::DefaultFloatingPointMode mode;
    const int n = std::min(dim, other.dim);
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        s = elems[i] * other.elems[i] + s;
    return s;
}

double Vector::norma() const
{
    const detail::DefaultFloatingPointMode mode;
    return std::sqrt(*this * *this);
}

// The dot product and both squared norms in one pass: three independent chains,
// each in its own order. The dot product stops at the shorter vector, each norm
// runs over its own vector.
double V_cos(const Vector& a, const Vector& b)
{
    const detail::DefaultFloatingPointMode mode;
    const double* x = Access::data(a);
    const double* y = Access::data(b);
    const int common = std::min(a.size(), b.size());
    double d = 0.0, sa = 0.0, sb = 0.0;
    for (int i = 0; i < common; ++i) {
        d = x[i] * y[i] + d;
        sa = x[i] * x[i] + sa;
        sb = y[i] * y[i] + sb;
    }
    for (int i = common; i < a.size(); ++i)
        sa = x[i] * x[i] + sa;
    for (int i = common; i < b.size(); ++i)
        sb = y[i] * y[i] + sb;
    return d / (std::sqrt(sa) * std::sqrt(sb));
}

} // namespace tarnvell
