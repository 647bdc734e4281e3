// The LU factorization with partial pivoting, its solve, determinant and log
// determinant, and the library's logarithm, each written straight from the order
// docs/exactness.md gives, as plain loops over column-major matrices: what the
// library's blocked and vectorized ways must match bit for bit.
#ifndef TARNVELL_TESTS_LU_REFERENCE_HPP
#define TARNVELL_TESTS_LU_REFERENCE_HPP

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace reference {

// rows x cols doubles, element (i, j) at values[i + j * rows].
struct Dense {
    std::ptrdiff_t rows = 0, cols = 0;
    std::vector<double> values;

    Dense() = default;
    Dense(std::ptrdiff_t rows, std::ptrdiff_t cols)
        : rows(rows), cols(cols), values(static_cast<std::size_t>(rows * cols))
    {}
    double& operator()(std::ptrdiff_t i, std::ptrdiff_t j)
    {
        return values[static_cast<std::size_t>(i + j * rows)];
    }
    double operator()(std::ptrdiff_t i, std::ptrdiff_t j) const
    {
        return values[static_cast<std::size_t>(i + j * rows)];
    }
};

struct LuFactors {
    Dense w; // L below the diagonal, U on and above
    std::vector<int> pivots;
};

inline LuFactors lu_factor(const Dense& a)
{
    const std::ptrdiff_t n = a.rows;
    LuFactors f{a, std::vector<int>(static_cast<std::size_t>(n))};
    Dense& w = f.w;
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        std::ptrdiff_t p = k;
        for (std::ptrdiff_t i = k + 1; i < n; ++i)
            if (std::fabs(w(i, k)) > std::fabs(w(p, k)))
                p = i;
        f.pivots[static_cast<std::size_t>(k)] = static_cast<int>(p);
        if (p != k)
            for (std::ptrdiff_t j = 0; j < n; ++j)
                std::swap(w(k, j), w(p, j));
        const double d = w(k, k);
        if (d != 0.0)
            for (std::ptrdiff_t i = k + 1; i < n; ++i)
                w(i, k) = w(i, k) / d;
        for (std::ptrdiff_t j = k + 1; j < n; ++j)
            for (std::ptrdiff_t i = k + 1; i < n; ++i)
                w(i, j) = w(i, j) - w(i, k) * w(k, j);
    }
    return f;
}

// The solution for the factors of a, or none (an empty Dense) when U has a zero
// on its diagonal.
inline Dense lu_solve(const LuFactors& f, const Dense& b)
{
    const std::ptrdiff_t n = f.w.rows;
    for (std::ptrdiff_t i = 0; i < n; ++i)
        if (f.w(i, i) == 0.0)
            return Dense();
    Dense x = b;
    for (std::ptrdiff_t k = 0; k < n; ++k)
        if (f.pivots[static_cast<std::size_t>(k)] != k)
            for (std::ptrdiff_t c = 0; c < x.cols; ++c)
                std::swap(x(k, c), x(f.pivots[static_cast<std::size_t>(k)], c));
    for (std::ptrdiff_t c = 0; c < x.cols; ++c) {
        for (std::ptrdiff_t i = 0; i < n; ++i)
            for (std::ptrdiff_t j = 0; j < i; ++j)
                x(i, c) = x(i, c) - f.w(i, j) * x(j, c);
        for (std::ptrdiff_t i = n - 1; i >= 0; --i) {
            for (std::ptrdiff_t j = n - 1; j > i; --j)
                x(i, c) = x(i, c) - f.w(i, j) * x(j, c);
            x(i, c) = x(i, c) / f.w(i, i);
        }
    }
    return x;
}

inline double exchanges_sign(const LuFactors& f)
{
    double s = 1.0;
    for (std::size_t k = 0; k < f.pivots.size(); ++k)
        if (f.pivots[k] != static_cast<int>(k))
            s = -s;
    return s;
}

inline double det(const Dense& a)
{
    const LuFactors f = lu_factor(a);
    double d = exchanges_sign(f);
    for (std::ptrdiff_t k = 0; k < a.rows; ++k)
        d = d * f.w(k, k);
    return d;
}

// x = m * 2^e, m in [sqrt(1/2), sqrt(2)), by frexp; then the documented formula.
inline double logarithm(double x)
{
    if (std::isnan(x) || x < 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0)
        return -std::numeric_limits<double>::infinity();
    if (std::isinf(x))
        return x;
    int e = 0;
    double m = std::frexp(x, &e) * 2.0; // [1, 2)
    e -= 1;
    if (m >= 0x1.6a09e667f3bcdp+0) {
        m = m / 2.0;
        e += 1;
    }
    const double c1 = 0x1.5555555555593p-1, c2 = 0x1.999999997fa04p-2, c3 = 0x1.2492494229359p-2,
                 c4 = 0x1.c71c51d8e78afp-3, c5 = 0x1.7466496cb03dep-3, c6 = 0x1.39a09d078c69fp-3,
                 c7 = 0x1.2f112df3e5244p-3, ln2_high = 0x1.62e42feep-1, ln2_low = 0x1.a39ef35793c76p-33;
    const double f = m - 1.0;
    const double s = f / (2.0 + f);
    const double z = s * s;
    double r = c7;
    for (const double c : {c6, c5, c4, c3, c2, c1})
        r = c + z * r;
    r = z * r;
    const double hf = 0.5 * f * f;
    const double k = e;
    return k * ln2_high - ((hf - (s * (hf + r) + k * ln2_low)) - f);
}

struct LogDeterminant {
    double sign, logabsdet;
};

inline LogDeterminant slogdet(const Dense& a)
{
    const LuFactors f = lu_factor(a);
    LogDeterminant d{exchanges_sign(f), 0.0};
    for (std::ptrdiff_t k = 0; k < a.rows; ++k) {
        const double u = f.w(k, k);
        if (u == 0.0)
            return {0.0, -std::numeric_limits<double>::infinity()};
        if (std::isnan(u))
            return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
        if (u < 0.0)
            d.sign = -d.sign;
        d.logabsdet = d.logabsdet + logarithm(std::fabs(u));
    }
    return d;
}

} // namespace reference

#endif
