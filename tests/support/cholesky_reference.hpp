// The Cholesky factorization and its solve written plainly in the documented order
// (docs/exactness.md), one element after another, on column-major arrays; and the
// symmetric positive definite operands the tests factor.
#ifndef TARNVELL_TESTS_CHOLESKY_REFERENCE_HPP
#define TARNVELL_TESTS_CHOLESKY_REFERENCE_HPP

#include <cmath>
#include <cstddef>
#include <vector>

#include "support/generate.hpp"

namespace support {

// An n x k matrix stored by columns.
struct Dense {
    int rows = 0, cols = 0;
    std::vector<double> values;

    Dense() = default;
    Dense(int rows, int cols, double fill = 0.0)
        : rows(rows), cols(cols),
          values(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), fill)
    {}
    double& operator()(int i, int j) { return values[index(i, j)]; }
    double operator()(int i, int j) const { return values[index(i, j)]; }
    double* data() { return values.data(); }
    const double* data() const { return values.data(); }

private:
    std::size_t index(int i, int j) const
    {
        return static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * static_cast<std::size_t>(rows);
    }
};

// The factor of a, read from its lower triangle, with +0.0 above the diagonal; or
// the step whose pivot was not greater than zero.
struct CholeskyResult {
    bool positive_definite = false;
    int failed_step = -1;
    Dense l;
};

inline CholeskyResult cholesky_reference(const Dense& a)
{
    const int n = a.rows;
    CholeskyResult r{true, -1, Dense(n, n)};
    Dense& l = r.l;
    for (int j = 0; j < n; ++j) {
        double d = a(j, j);
        for (int k = 0; k < j; ++k)
            d = d - l(j, k) * l(j, k);
        if (!(d > 0.0))
            return {false, j, Dense()};
        l(j, j) = std::sqrt(d);
        for (int i = j + 1; i < n; ++i) {
            double s = a(i, j);
            for (int k = 0; k < j; ++k)
                s = s - l(i, k) * l(j, k);
            l(i, j) = s / l(j, j);
        }
    }
    return r;
}

// x = the solution of L L^T x = b from l's lower triangle: L y = b, then L^T x = y.
inline Dense cholesky_solve_reference(const Dense& l, const Dense& b)
{
    const int n = l.rows;
    Dense y = b;
    Dense x = b;
    for (int c = 0; c < b.cols; ++c) {
        for (int i = 0; i < n; ++i) {
            double s = y(i, c);
            for (int j = 0; j < i; ++j)
                s = s - l(i, j) * y(j, c);
            y(i, c) = s / l(i, i);
        }
        for (int i = n - 1; i >= 0; --i) {
            double s = y(i, c);
            for (int j = n - 1; j > i; --j)
                s = s - l(j, i) * x(j, c);
            x(i, c) = s / l(i, i);
        }
    }
    return x;
}

// n x k values of the kind.
inline Dense dense(Generator& g, int rows, int cols, Values kind = Values::random)
{
    Dense m(rows, cols);
    for (double& v : m.values)
        v = g.value(kind);
    return m;
}

// A symmetric positive definite matrix: M M^T / n + I for M uniform in [-1, 1),
// its condition number a few units.
inline Dense random_spd(Generator& g, int n)
{
    const Dense m = dense(g, n, n);
    Dense a(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            double s = 0.0;
            for (int k = 0; k < n; ++k)
                s = s + m(i, k) * m(j, k);
            a(i, j) = s / n + (i == j ? 1.0 : 0.0);
        }
    return a;
}

// D S D for S of random_spd and D's diagonal falling from 1 to 10^-decades: entries
// spanning 2 * decades orders of magnitude.
inline Dense graded_spd(Generator& g, int n, double decades)
{
    Dense a = random_spd(g, n);
    std::vector<double> d(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        d[static_cast<std::size_t>(i)] = std::pow(10.0, -decades * i / (n > 1 ? n - 1 : 1));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            a(i, j) = d[static_cast<std::size_t>(i)] * a(i, j) * d[static_cast<std::size_t>(j)];
    return a;
}

// Q diag(s) Q^T, symmetric, with eigenvalues s_k falling geometrically from 1 to
// 1 / condition and Q a product of random Householder reflections.
inline Dense conditioned_spd(Generator& g, int n, double condition)
{
    Dense q(n, n);
    for (int i = 0; i < n; ++i)
        q(i, i) = 1.0;
    for (int r = 0; r < 3; ++r) {
        const Dense v = dense(g, n, 1);
        double vv = 0.0;
        for (int i = 0; i < n; ++i)
            vv += v(i, 0) * v(i, 0);
        for (int j = 0; j < n; ++j) {
            double w = 0.0;
            for (int i = 0; i < n; ++i)
                w += v(i, 0) * q(i, j);
            for (int i = 0; i < n; ++i)
                q(i, j) -= 2.0 * v(i, 0) * w / vv;
        }
    }
    Dense a(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n; ++i) {
            double s = 0.0;
            for (int k = 0; k < n; ++k)
                s += q(i, k) * std::pow(condition, -static_cast<double>(k) / (n > 1 ? n - 1 : 1)) * q(j, k);
            a(i, j) = s;
            a(j, i) = s;
        }
    return a;
}

} // namespace support

#endif
