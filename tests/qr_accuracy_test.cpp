// How close the factorization, its Q and the least-squares solutions are to exact
// ones, as multiples of the rounding unit: ||A - QR|| / (m ||A|| eps),
// ||I - Q^T Q|| / (m eps) and ||A^T (b - Ax)|| / (m ||A|| (||A|| ||x|| + ||b||) eps),
// each at most 30, on random, graded and ill-conditioned matrices and on entries
// near 1e+300 and 1e-300, whose squares overflow or underflow. The residual of the
// normal equations is summed in long double, so that its own rounding stays below
// what it measures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "operations/qr.hpp"
#include "support/generate.hpp"
#include "support/qr_reference.hpp"

namespace ops = tarnvell::operations;
using support::Generator;
using support::Values;

namespace {

const double eps = std::numeric_limits<double>::epsilon();
const double limit = 30;

// Column-major storage and its one-matrix stack.
struct Dense {
    int rows, cols;
    std::vector<double> e;

    Dense(int rows, int cols) : rows(rows), cols(cols), e(static_cast<std::size_t>(rows * cols)) {}
    double& at(int i, int j) { return e[static_cast<std::size_t>(i + j * rows)]; }
    double at(int i, int j) const { return e[static_cast<std::size_t>(i + j * rows)]; }
    ops::OutputStack out() { return {1, ops::Output::strided(rows, cols, e.data(), 1, rows), 0}; }
    ops::InputStack in() const { return {1, ops::Input::strided(rows, cols, e.data(), 1, rows), 0}; }
};

// The Frobenius norm, scaled as the library's norm is so that it does not overflow.
double norm(const Dense& a) { return reference::norm2(a.e); }

Dense difference(const Dense& a, const Dense& b)
{
    Dense d(a.rows, a.cols);
    for (std::size_t i = 0; i < a.e.size(); ++i)
        d.e[i] = a.e[i] - b.e[i];
    return d;
}

struct Factored {
    Dense qr;
    Dense tau;
};

Factored factor(const Dense& a)
{
    Factored f{Dense(a.rows, a.cols), Dense(std::min(a.rows, a.cols), 1)};
    EXPECT_EQ(ops::qr_factor(a.in(), f.qr.out(), f.tau.out()), ops::Outcome::ok);
    return f;
}

Dense multiply(const Factored& f, bool transpose, Dense c)
{
    EXPECT_EQ(ops::qr_multiply(f.qr.in(), f.tau.in(), transpose, c.out()), ops::Outcome::ok);
    return c;
}

void expect_factorization_accurate(const Dense& a)
{
    const int m = a.rows, n = a.cols;
    const Factored f = factor(a);
    Dense r(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= std::min(j, m - 1); ++i)
            r.at(i, j) = f.qr.at(i, j);
    const double backward = norm(difference(a, multiply(f, false, r))) / (m * norm(a) * eps);
    EXPECT_LE(backward, limit) << "||A - QR|| / (m ||A|| eps)";

    Dense identity(m, m);
    for (int i = 0; i < m; ++i)
        identity.at(i, i) = 1.0;
    const Dense q = multiply(f, false, identity);
    const double orthogonality = norm(difference(identity, multiply(f, true, q))) / (m * eps);
    EXPECT_LE(orthogonality, limit) << "||I - Q^T Q|| / (m eps)";
}

long double norm(const std::vector<long double>& x)
{
    long double s = 0;
    for (long double e : x)
        s += e * e;
    return std::sqrt(s);
}

// A power of two that brings v's largest magnitude near 1. Scaling by it is exact,
// and keeps the check's sums in range where long double is no wider in range than
// double (POWER's double-double).
double unit_scale(const std::vector<double>& v)
{
    double largest = 0.0;
    for (double e : v)
        largest = std::max(largest, std::fabs(e));
    int exponent = 0;
    std::frexp(largest, &exponent);
    return largest > 0.0 ? std::ldexp(1.0, -exponent) : 1.0;
}

Dense scaled(Dense d, double factor)
{
    for (double& e : d.e)
        e *= factor;
    return d;
}

// The ratio is the same for a, b and x as for alpha a, beta b and (beta / alpha) x,
// so it is measured on copies scaled by powers of two.
void expect_least_squares_accurate(const Dense& a_given, const Dense& b_given)
{
    const int m = a_given.rows, n = a_given.cols, k = b_given.cols;
    Dense x_given(n, k);
    ASSERT_EQ(ops::least_squares(a_given.in(), b_given.in(), x_given.out(), nullptr, nullptr),
              ops::Outcome::ok);
    const double alpha = unit_scale(a_given.e), beta = unit_scale(b_given.e);
    const Dense a = scaled(a_given, alpha), b = scaled(b_given, beta), x = scaled(x_given, beta / alpha);
    for (int c = 0; c < k; ++c) {
        std::vector<long double> residual(static_cast<std::size_t>(m)), normal(static_cast<std::size_t>(n));
        for (int i = 0; i < m; ++i) {
            long double s = b.at(i, c);
            for (int j = 0; j < n; ++j)
                s -= static_cast<long double>(a.at(i, j)) * x.at(j, c);
            residual[static_cast<std::size_t>(i)] = s;
        }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i)
                normal[static_cast<std::size_t>(j)] += a.at(i, j) * residual[static_cast<std::size_t>(i)];
        std::vector<double> xc, bc;
        for (int j = 0; j < n; ++j)
            xc.push_back(x.at(j, c));
        for (int i = 0; i < m; ++i)
            bc.push_back(b.at(i, c));
        const long double scale =
            static_cast<long double>(m) * norm(a) *
            (static_cast<long double>(norm(a)) * reference::norm2(xc) + reference::norm2(bc)) * eps;
        EXPECT_LE(static_cast<double>(norm(normal) / scale), limit)
            << "||A^T (b - Ax)|| / (m ||A|| (||A|| ||x|| + ||b||) eps), column " << c;
    }
}

Dense random(Generator& gen, int m, int n, double scale)
{
    Dense a(m, n);
    for (double& e : a.e)
        e = scale * gen.value(Values::random);
    return a;
}

// Columns and rows graded from 1 down to 1e-12.
Dense graded(Generator& gen, int m, int n)
{
    Dense a = random(gen, m, n, 1.0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i)
            a.at(i, j) *= std::pow(10.0, -12.0 * (i + j) / std::max(1, m + n - 2));
    return a;
}

// H_u diag(s) H_v, the H reflectors of random vectors and the singular values s
// from 1 down to 1 / condition geometrically.
Dense conditioned(Generator& gen, int m, int n, double condition)
{
    const Dense u = random(gen, m, 1, 1.0), v = random(gen, n, 1, 1.0);
    const double uu = reference::norm2(u.e) * reference::norm2(u.e),
                 vv = reference::norm2(v.e) * reference::norm2(v.e);
    Dense a(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) {
            double s = 0;
            for (int t = 0; t < std::min(m, n); ++t) {
                const double sigma =
                    std::pow(condition, -static_cast<double>(t) / std::max(1, std::min(m, n) - 1));
                const double h_u = (i == t ? 1.0 : 0.0) - 2 * u.at(i, 0) * u.at(t, 0) / uu;
                const double h_v = (t == j ? 1.0 : 0.0) - 2 * v.at(t, 0) * v.at(j, 0) / vv;
                s += h_u * sigma * h_v;
            }
            a.at(i, j) = s;
        }
    return a;
}

struct Shape {
    int m, n;
};
const Shape shapes[] = {{40, 40}, {60, 25}, {25, 60}, {70, 66}};

TEST(QrAccuracy, Factorization)
{
    Generator gen(21);
    for (const Shape& s : shapes) {
        const std::string size = std::to_string(s.m) + "x" + std::to_string(s.n);
        struct Named {
            const char* name;
            Dense a;
        };
        const Named cases[] = {{"random", random(gen, s.m, s.n, 1.0)},
                               {"near 1e+300", random(gen, s.m, s.n, 1e300)},
                               {"near 1e-300", random(gen, s.m, s.n, 1e-300)},
                               {"graded", graded(gen, s.m, s.n)},
                               {"condition 1e15", conditioned(gen, s.m, s.n, 1e15)}};
        for (const Named& c : cases) {
            SCOPED_TRACE(size + " " + c.name);
            expect_factorization_accurate(c.a);
        }
    }
}

TEST(QrAccuracy, LeastSquares)
{
    Generator gen(22);
    for (const Shape& s : shapes) {
        if (s.m < s.n)
            continue;
        const std::string size = std::to_string(s.m) + "x" + std::to_string(s.n);
        const Dense b = random(gen, s.m, 3, 1.0);
        struct Named {
            const char* name;
            Dense a;
        };
        const Named cases[] = {{"random", random(gen, s.m, s.n, 1.0)},
                               {"near 1e+300", random(gen, s.m, s.n, 1e300)},
                               {"near 1e-300", random(gen, s.m, s.n, 1e-300)},
                               {"graded", graded(gen, s.m, s.n)},
                               {"condition 1e15", conditioned(gen, s.m, s.n, 1e15)}};
        for (const Named& c : cases) {
            SCOPED_TRACE(size + " " + c.name);
            expect_least_squares_accurate(c.a, b);
        }
    }
}

} // namespace
