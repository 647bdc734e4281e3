// The library's natural logarithm: the same bits on every CPU and build, from
// single IEEE operations (+ - * /) and an exact range reduction, within about one
// unit in the last place of the exact value. docs/exactness.md gives its order and
// coefficients.
#ifndef TARNVELL_SRC_OPERATIONS_LOGARITHM_HPP
#define TARNVELL_SRC_OPERATIONS_LOGARITHM_HPP

namespace tarnvell {
namespace operations {

// log(x): NaN for a NaN or negative x, -inf for +-0.0, +inf for +inf.
double logarithm(double x);

} // namespace operations
} // namespace tarnvell

#endif
