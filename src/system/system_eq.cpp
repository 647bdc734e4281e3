// Solution of a linear system through the inverse of its matrix.
#include <tarnvell/tarnvell.hpp>

namespace tarnvell {

Vector SystemEq::SolveSystem() const { return ~coefficients * rightSide; }

} // namespace tarnvell
