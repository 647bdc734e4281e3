// Text form of a Matrix: one row per line, each element preceded by a space.
#include <tarnvell/tarnvell.hpp>

#include <istream>
#include <ostream>

namespace tarnvell {

std::ostream& operator<<(std::ostream& out, const Matrix& m)
{
    for (int i = 0; i < m.rows(); ++i) {
        for (int j = 0; j < m.cols(); ++j)
            out << " " << m(i, j);
        out << std::endl;
    }
    return out;
}

std::istream& operator>>(std::istream& in, Matrix& m)
{
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j)
            in >> m(i, j);
    return in;
}

} // namespace tarnvell
