// The loops of the Householder kernels (householder.hpp), templated on a lane type
// (scalar_lane.hpp) and the number of its vectors across a strip, so that each
// instruction set's file instantiates them with its own. A strip row's vectors, the
// factors and the dots stay in registers; each row is loaded once per pass and
// stored once per pass or pair of passes, and each vector element is broadcast
// once for all the row's columns. Each loop is instantiated for every first vector
// of the columns it computes, so that the compiler unrolls it over registers.
#ifndef TARNVELL_SRC_KERNELS_HOUSEHOLDER_LOOPS_HPP
#define TARNVELL_SRC_KERNELS_HOUSEHOLDER_LOOPS_HPP

#include <cstddef>
#include <cstdint>

#include "kernels/householder.hpp"

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// The smaller and the larger index, here rather than std::min and std::max, whose
// instances every instruction set's copy of this file would define under one name.
inline std::ptrdiff_t smaller(std::ptrdiff_t a, std::ptrdiff_t b) { return a < b ? a : b; }
inline std::ptrdiff_t larger(std::ptrdiff_t a, std::ptrdiff_t b) { return a < b ? b : a; }

// The passes over vectors first to count - 1 of each row.
template <class L, int count, int first> struct RowPasses {
    using V = typename L::type;
    using Row = V[std::size_t{count}];
    static constexpr std::ptrdiff_t width = L::width * count;

    // A pass asks for the rows this far ahead of the one it computes: the hardware's
    // own prefetching leaves a pass over a strip in L2 waiting on its loads. On AMD
    // Zen 3 a lone pass over 2048 rows of 16 columns ran 25% faster 4 rows ahead (8
    // and 16 a little less), the factorization of 1024 x 1024 2% to 3% faster.
    static constexpr std::ptrdiff_t ahead = 4;
    // Asks for the cache lines of row i + ahead's vectors: a prefetch does not
    // fault, and the address is formed as a number so that no pointer points
    // outside the strip.
    static void fetch(const double* strip, std::ptrdiff_t i)
    {
        const std::uintptr_t row = reinterpret_cast<std::uintptr_t>(strip) +
                                   static_cast<std::uintptr_t>((i + ahead) * width) * sizeof(double);
        for (std::ptrdiff_t c = first * L::width; c < width; c += 8)
            __builtin_prefetch(
                reinterpret_cast<const void*>(row + static_cast<std::uintptr_t>(c) * sizeof(double)));
    }

    static void load(const double* p, Row& x)
    {
        for (int q = first; q < count; ++q)
            x[q] = L::load(p + q * L::width);
    }
    static void store(double* p, const Row& x)
    {
        for (int q = first; q < count; ++q)
            L::store(p + q * L::width, x[q]);
    }
    // f = tau * w.
    static void factors(double tau, const double* w, Row& f)
    {
        const V t = L::broadcast(tau);
        for (int q = first; q < count; ++q)
            f[q] = L::mul(t, L::load(w + q * L::width));
    }
    // Row i's vectors x after r: x - f at r's row, x - v(i) * f below it, x itself
    // above.
    static void reflected(const Row& x, const Reflector& r, std::ptrdiff_t i, const Row& f, Row& out)
    {
        const V vi = L::broadcast(i > r.k ? r.v[i * r.stride] : 0.0);
        for (int q = first; q < count; ++q)
            out[q] = i == r.k ? L::sub(x[q], f[q]) : i > r.k ? L::sub(x[q], L::mul(vi, f[q])) : x[q];
    }
    // r's dots with row i's vectors x: started at r's row, summed below it.
    static void take_dots(const Reflector& r, std::ptrdiff_t i, const Row& x, Row& sum)
    {
        if (i < r.k)
            return;
        const V vi = L::broadcast(i > r.k ? r.v[i * r.stride] : 0.0);
        for (int q = first; q < count; ++q)
            sum[q] = i == r.k ? x[q] : L::add(L::mul(vi, x[q]), sum[q]);
    }

    static void dot(const double* strip, std::ptrdiff_t rows, const Reflector& r, double* w)
    {
        Row sum;
        load(strip + r.k * width, sum);
        const double* v = r.v;
        const std::ptrdiff_t stride = r.stride;
        for (std::ptrdiff_t i = r.k + 1; i < rows; ++i) {
            fetch(strip, i);
            const double* row = strip + i * width;
            const V vi = L::broadcast(v[i * stride]);
            for (int q = first; q < count; ++q)
                sum[q] = L::add(L::mul(vi, L::load(row + q * L::width)), sum[q]);
        }
        store(w, sum);
    }

    static void reflect(double* strip, std::ptrdiff_t rows, const Reflector& r, double tau,
                        const Reflector* next, double* w)
    {
        Row f, sum{};
        factors(tau, w, f);
        // The rows before both reflectors take part, then those where both do; local
        // copies of the vectors' addresses, which the compiler keeps in registers
        // across the stores.
        const std::ptrdiff_t k = r.k, k2 = next ? next->k : k;
        const std::ptrdiff_t both = larger(k, k2) + 1;
        for (std::ptrdiff_t i = smaller(k, k2); i < both; ++i) {
            Row x, y;
            load(strip + i * width, x);
            reflected(x, r, i, f, y);
            store(strip + i * width, y);
            if (next)
                take_dots(*next, i, y, sum);
        }
        const double* v = r.v;
        const std::ptrdiff_t v_stride = r.stride;
        if (next == nullptr) {
            for (std::ptrdiff_t i = both; i < rows; ++i) {
                fetch(strip, i);
                double* row = strip + i * width;
                const V vi = L::broadcast(v[i * v_stride]);
                for (int q = first; q < count; ++q)
                    L::store(row + q * L::width, L::sub(L::load(row + q * L::width), L::mul(vi, f[q])));
            }
            return;
        }
        const double* n = next->v;
        const std::ptrdiff_t n_stride = next->stride;
        for (std::ptrdiff_t i = both; i < rows; ++i) {
            fetch(strip, i);
            double* row = strip + i * width;
            const V vi = L::broadcast(v[i * v_stride]);
            const V ni = L::broadcast(n[i * n_stride]);
            for (int q = first; q < count; ++q) {
                const V x = L::sub(L::load(row + q * L::width), L::mul(vi, f[q]));
                L::store(row + q * L::width, x);
                sum[q] = L::add(L::mul(ni, x), sum[q]);
            }
        }
        store(w, sum);
    }

    static void reflect_two(double* strip, std::ptrdiff_t rows, const Reflector& r, double tau,
                            const Reflector& second, double second_tau, const Reflector* next, double* w)
    {
        Row f, g, sum{};
        factors(tau, w, f);
        // First pass: r's results and the dots of second on them, nothing stored.
        const std::ptrdiff_t k = r.k, k2 = second.k;
        const std::ptrdiff_t both = larger(k, k2) + 1;
        for (std::ptrdiff_t i = smaller(k, k2); i < both; ++i) {
            Row x, y;
            load(strip + i * width, x);
            reflected(x, r, i, f, y);
            take_dots(second, i, y, sum);
        }
        const double *v = r.v, *u = second.v;
        const std::ptrdiff_t v_stride = r.stride, u_stride = second.stride;
        for (std::ptrdiff_t i = both; i < rows; ++i) {
            fetch(strip, i);
            const double* row = strip + i * width;
            const V vi = L::broadcast(v[i * v_stride]);
            const V ui = L::broadcast(u[i * u_stride]);
            for (int q = first; q < count; ++q)
                sum[q] = L::add(L::mul(ui, L::sub(L::load(row + q * L::width), L::mul(vi, f[q]))), sum[q]);
        }
        const V t2 = L::broadcast(second_tau);
        for (int q = first; q < count; ++q)
            g[q] = L::mul(t2, sum[q]);
        // Second pass: r's results again, second's from them, stored; next's dots.
        const std::ptrdiff_t k3 = next ? next->k : k;
        const std::ptrdiff_t all = larger(both, k3 + 1);
        for (std::ptrdiff_t i = smaller(smaller(k, k2), k3); i < all; ++i) {
            Row x, y, z;
            load(strip + i * width, x);
            reflected(x, r, i, f, y);
            reflected(y, second, i, g, z);
            store(strip + i * width, z);
            if (next)
                take_dots(*next, i, z, sum);
        }
        if (next == nullptr) {
            for (std::ptrdiff_t i = all; i < rows; ++i) {
                fetch(strip, i);
                double* row = strip + i * width;
                const V vi = L::broadcast(v[i * v_stride]);
                const V ui = L::broadcast(u[i * u_stride]);
                for (int q = first; q < count; ++q) {
                    const V x = L::sub(L::load(row + q * L::width), L::mul(vi, f[q]));
                    L::store(row + q * L::width, L::sub(x, L::mul(ui, g[q])));
                }
            }
            return;
        }
        const double* n = next->v;
        const std::ptrdiff_t n_stride = next->stride;
        for (std::ptrdiff_t i = all; i < rows; ++i) {
            fetch(strip, i);
            double* row = strip + i * width;
            const V vi = L::broadcast(v[i * v_stride]);
            const V ui = L::broadcast(u[i * u_stride]);
            const V ni = L::broadcast(n[i * n_stride]);
            for (int q = first; q < count; ++q) {
                const V x = L::sub(L::load(row + q * L::width), L::mul(vi, f[q]));
                const V y = L::sub(x, L::mul(ui, g[q]));
                L::store(row + q * L::width, y);
                sum[q] = L::add(L::mul(ni, y), sum[q]);
            }
        }
        store(w, sum);
    }
};

// The kernels of strips of `count` vectors of L, each pass calling the loops of its
// first vector.
template <class L, int count> struct StripPasses {
    template <int first = 0, class... Arguments> static void dot_from(std::ptrdiff_t q, Arguments... a)
    {
        if constexpr (first + 1 < count)
            if (q != first)
                return dot_from<first + 1>(q, a...);
        RowPasses<L, count, first>::dot(a...);
    }
    template <int first = 0, class... Arguments> static void reflect_from(std::ptrdiff_t q, Arguments... a)
    {
        if constexpr (first + 1 < count)
            if (q != first)
                return reflect_from<first + 1>(q, a...);
        RowPasses<L, count, first>::reflect(a...);
    }
    template <int first = 0, class... Arguments>
    static void reflect_two_from(std::ptrdiff_t q, Arguments... a)
    {
        if constexpr (first + 1 < count)
            if (q != first)
                return reflect_two_from<first + 1>(q, a...);
        RowPasses<L, count, first>::reflect_two(a...);
    }

    static void dot(const double* strip, std::ptrdiff_t rows, const Reflector& r, std::ptrdiff_t first,
                    double* w)
    {
        dot_from(first / L::width, strip, rows, r, w);
    }
    static void reflect(double* strip, std::ptrdiff_t rows, const Reflector& r, double tau,
                        const Reflector* next, std::ptrdiff_t first, double* w)
    {
        reflect_from(first / L::width, strip, rows, r, tau, next, w);
    }
    static void reflect_two(double* strip, std::ptrdiff_t rows, const Reflector& r, double tau,
                            const Reflector& second, double second_tau, const Reflector* next,
                            std::ptrdiff_t first, double* w)
    {
        reflect_two_from(first / L::width, strip, rows, r, tau, second, second_tau, next, w);
    }
};

// The kernels of StripPasses<L, count>.
template <class L, int count> constexpr HouseholderKernels householder_kernels()
{
    static_assert(L::width * count <= max_strip_width, "a strip wider than any buffer");
    HouseholderKernels kernels;
    kernels.width = L::width * count;
    kernels.lane = L::width;
    kernels.dot = StripPasses<L, count>::dot;
    kernels.reflect = StripPasses<L, count>::reflect;
    kernels.reflect_two = StripPasses<L, count>::reflect_two;
    return kernels;
}

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
