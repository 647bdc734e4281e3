// Text form of a Vector: one element per line.
#include <tarnvell/tarnvell.hpp>

#include <istream>
#include <ostream>

namespace tarnvell {

std::ostream& operator<<(std::ostream& out, const Vector& v)
{
    for (int i = 0; i < v.size(); ++i)
        out << v[i] << std::endl;
    return out;
}

std::istream& operator>>(std::istream& in, Vector& v)
{
    for (int i = 0; i < v.size(); ++i)
        in >> v[i];
    return in;
}

} // namespace tarnvell
