// The loops of the Householder kernels (householder.hpp), templated on a lane type
// (scalar_lane.hpp) and the number of its vectors across a strip, so that each
// instruction set's file instantiates them with its own. A strip row's vectors, the
// factors f and the dots stay in registers; each row is loaded and stored once per
// pass, and its two vector elements are broadcast once for all its columns.
#ifndef TARNVELL_SRC_KERNELS_HOUSEHOLDER_LOOPS_HPP
#define TARNVELL_SRC_KERNELS_HOUSEHOLDER_LOOPS_HPP

#include <algorithm>
#include <cstddef>

#include "kernels/householder.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

template <class L, int vectors> struct StripPasses {
    using V = typename L::type;
    static constexpr std::ptrdiff_t width = L::width * vectors;

    static void dot(const double* strip, std::ptrdiff_t rows, const Reflector& r, double* w)
    {
        V sum[std::size_t{vectors}];
        const double* row = strip + r.k * width;
        for (int q = 0; q < vectors; ++q)
            sum[q] = L::load(row + q * L::width);
        for (std::ptrdiff_t i = r.k + 1; i < rows; ++i) {
            row += width;
            const V vi = L::broadcast(r.v[i * r.stride]);
            for (int q = 0; q < vectors; ++q)
                sum[q] = L::add(L::mul(vi, L::load(row + q * L::width)), sum[q]);
        }
        for (int q = 0; q < vectors; ++q)
            L::store(w + q * L::width, sum[q]);
    }

    static void reflect(double* strip, std::ptrdiff_t rows, const Reflector& r, double tau,
                        const Reflector* next, double* w)
    {
        V f[std::size_t{vectors}];
        const V t = L::broadcast(tau);
        for (int q = 0; q < vectors; ++q)
            f[q] = L::mul(t, L::load(w + q * L::width));
        if (next == nullptr) {
            subtract(strip + r.k * width, f);
            for (std::ptrdiff_t i = r.k + 1; i < rows; ++i)
                subtract(strip + i * width, L::broadcast(r.v[i * r.stride]), f);
            return;
        }
        // The rows up to both reflectors' first, where one of them only starts,
        // then the rows both take part in.
        V sum[std::size_t{vectors}];
        const std::ptrdiff_t both = std::max(r.k, next->k) + 1;
        for (std::ptrdiff_t i = std::min(r.k, next->k); i < both && i < rows; ++i) {
            double* row = strip + i * width;
            if (i == r.k)
                subtract(row, f);
            else if (i > r.k)
                subtract(row, L::broadcast(r.v[i * r.stride]), f);
            if (i == next->k)
                for (int q = 0; q < vectors; ++q)
                    sum[q] = L::load(row + q * L::width);
            else if (i > next->k)
                accumulate(row, L::broadcast(next->v[i * next->stride]), sum);
        }
        for (std::ptrdiff_t i = both; i < rows; ++i) {
            double* row = strip + i * width;
            const V vi = L::broadcast(r.v[i * r.stride]);
            const V ni = L::broadcast(next->v[i * next->stride]);
            for (int q = 0; q < vectors; ++q) {
                const V x = L::sub(L::load(row + q * L::width), L::mul(vi, f[q]));
                L::store(row + q * L::width, x);
                sum[q] = L::add(L::mul(ni, x), sum[q]);
            }
        }
        for (int q = 0; q < vectors; ++q)
            L::store(w + q * L::width, sum[q]);
    }

private:
    static void subtract(double* row, const V (&f)[std::size_t{vectors}])
    {
        for (int q = 0; q < vectors; ++q)
            L::store(row + q * L::width, L::sub(L::load(row + q * L::width), f[q]));
    }
    static void subtract(double* row, V vi, const V (&f)[std::size_t{vectors}])
    {
        for (int q = 0; q < vectors; ++q)
            L::store(row + q * L::width, L::sub(L::load(row + q * L::width), L::mul(vi, f[q])));
    }
    static void accumulate(const double* row, V vi, V (&sum)[std::size_t{vectors}])
    {
        for (int q = 0; q < vectors; ++q)
            sum[q] = L::add(L::mul(vi, L::load(row + q * L::width)), sum[q]);
    }
};

// The kernels of StripPasses<L, vectors>.
template <class L, int vectors> constexpr HouseholderKernels householder_kernels()
{
    static_assert(StripPasses<L, vectors>::width <= max_strip_width, "a strip wider than any buffer");
    HouseholderKernels kernels;
    kernels.width = StripPasses<L, vectors>::width;
    kernels.dot = StripPasses<L, vectors>::dot;
    kernels.reflect = StripPasses<L, vectors>::reflect;
    return kernels;
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
