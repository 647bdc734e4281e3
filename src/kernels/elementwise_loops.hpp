// The loops of the element-wise kernels (elementwise.hpp), templated on a lane
// type (scalar_lane.hpp): vectors lanes of L per step, then one lane, then one
// value, each output element one rounded operation.
#ifndef TARNVELL_SRC_KERNELS_ELEMENTWISE_LOOPS_HPP
#define TARNVELL_SRC_KERNELS_ELEMENTWISE_LOOPS_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// out[i] = op(a[i], b[i]), with vector and scalar the lane's and the double's op.
template <class L, int vectors, class Vector, class Scalar>
inline void apply(std::ptrdiff_t n, const double* a, const double* b, double* out, Vector vector,
                  Scalar scalar)
{
    constexpr std::ptrdiff_t lanes = L::width;
    std::ptrdiff_t i = 0;
    for (; i + vectors * lanes <= n; i += vectors * lanes)
        for (int r = 0; r < vectors; ++r)
            L::store(out + i + r * lanes, vector(L::load(a + i + r * lanes), L::load(b + i + r * lanes)));
    if constexpr (vectors > 1)
        for (; i + lanes <= n; i += lanes)
            L::store(out + i, vector(L::load(a + i), L::load(b + i)));
    for (; i < n; ++i)
        out[i] = scalar(a[i], b[i]);
}

template <class L, int vectors> void sum(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    apply<L, vectors>(n, a, b, out, L::add, [](double x, double y) { return x + y; });
}

template <class L, int vectors>
void difference(std::ptrdiff_t n, const double* a, const double* b, double* out)
{
    apply<L, vectors>(n, a, b, out, L::sub, [](double x, double y) { return x - y; });
}

template <class L, int vectors> void scale(std::ptrdiff_t n, double factor, double* v)
{
    constexpr std::ptrdiff_t lanes = L::width;
    const typename L::type f = L::broadcast(factor);
    std::ptrdiff_t i = 0;
    for (; i + vectors * lanes <= n; i += vectors * lanes)
        for (int r = 0; r < vectors; ++r)
            L::store(v + i + r * lanes, L::mul(f, L::load(v + i + r * lanes)));
    if constexpr (vectors > 1)
        for (; i + lanes <= n; i += lanes)
            L::store(v + i, L::mul(f, L::load(v + i)));
    for (; i < n; ++i)
        v[i] = factor * v[i];
}

// Whether all a[i] == b[i]. L::any_unequal(x, y) says whether some lane of x is not
// equal to the same lane of y, as the scalar comparison has it: NaN equals nothing,
// 0.0 equals -0.0. The vectors of a step are compared without stopping between
// them, so that they go side by side. With masked_tail, the last values (fewer
// than a lane) go in one masked step, L::any_unequal_first(count, a, b), which
// reads only those; otherwise one by one.
template <class L, int vectors, bool masked_tail = false>
bool equal(std::ptrdiff_t n, const double* a, const double* b)
{
    constexpr std::ptrdiff_t lanes = L::width;
    std::ptrdiff_t i = 0;
    for (; i + vectors * lanes <= n; i += vectors * lanes) {
        bool differs = false;
        for (int r = 0; r < vectors; ++r)
            differs |= L::any_unequal(L::load(a + i + r * lanes), L::load(b + i + r * lanes));
        if (differs)
            return false;
    }
    if constexpr (vectors > 1)
        for (; i + lanes <= n; i += lanes)
            if (L::any_unequal(L::load(a + i), L::load(b + i)))
                return false;
    if constexpr (masked_tail)
        return !L::any_unequal_first(n - i, a + i, b + i);
    for (; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
