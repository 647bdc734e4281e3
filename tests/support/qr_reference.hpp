// The Householder QR factorization, the products by its Q and the least-squares
// solution written plainly in the documented order (docs/exactness.md), on the
// reference containers: the literal sequences the library's results must match
// bit for bit.
#ifndef TARNVELL_TESTS_QR_REFERENCE_HPP
#define TARNVELL_TESTS_QR_REFERENCE_HPP

#include <algorithm>
#include <cmath>

#include "support/reference.hpp"

namespace reference {

inline double norm2(const Vec& x)
{
    double scale = 0.0;
    for (double e : x)
        if (std::fabs(e) > scale || std::isnan(e))
            scale = std::fabs(e);
    if (scale == 0.0)
        return 0.0;
    if (std::isnan(scale) || scale == INFINITY)
        return scale;
    double s = 0.0;
    for (double e : x) {
        const double t = e / scale;
        s = t * t + s;
    }
    return scale * std::sqrt(s);
}

struct Factorization {
    Mat qr;  // R on and above the diagonal, the reflectors' vectors below it
    Vec tau; // min(m, n) factors
};

// Reflector k of qr and tau applied to column c of m, as the factorization's step 3.
inline void reflect(const Mat& qr, int k, double tau, Mat& m, int c)
{
    double w = m.at(k, c);
    for (int i = k + 1; i < m.rows; ++i)
        w = qr.at(i, k) * m.at(i, c) + w;
    const double f = tau * w;
    m.at(k, c) = m.at(k, c) - f;
    for (int i = k + 1; i < m.rows; ++i)
        m.at(i, c) = m.at(i, c) - qr.at(i, k) * f;
}

inline Factorization qr(const Mat& a)
{
    Factorization r{a, Vec(static_cast<std::size_t>(std::min(a.rows, a.cols)))};
    Mat& w = r.qr;
    for (int k = 0; k < size(r.tau); ++k) {
        const double alpha = w.at(k, k);
        const double xnorm = norm2(Vec(w.columns[static_cast<std::size_t>(k)].begin() + k + 1,
                                       w.columns[static_cast<std::size_t>(k)].end()));
        double tau = 0.0;
        if (xnorm != 0.0) {
            const double beta = -std::copysign(norm2({alpha, xnorm}), alpha);
            tau = (beta - alpha) / beta;
            const double u = alpha - beta;
            for (int i = k + 1; i < w.rows; ++i)
                w.at(i, k) = w.at(i, k) / u;
            w.at(k, k) = beta;
        }
        r.tau[static_cast<std::size_t>(k)] = tau;
        if (tau != 0.0)
            for (int j = k + 1; j < w.cols; ++j)
                reflect(w, k, tau, w, j);
    }
    return r;
}

// Q c, or Q^T c when transpose: H_0 first for Q^T, H_{K-1} first for Q.
inline Mat multiply(const Factorization& f, bool transpose, Mat c)
{
    const int reflectors = size(f.tau);
    for (int t = 0; t < reflectors; ++t) {
        const int k = transpose ? t : reflectors - 1 - t;
        const double tau = get(f.tau, k);
        if (tau != 0.0)
            for (int j = 0; j < c.cols; ++j)
                reflect(f.qr, k, tau, c, j);
    }
    return c;
}

struct LeastSquares {
    bool rank_deficient = false;
    Mat x;
    Vec residuals;
};

inline LeastSquares lstsq(const Mat& a, const Mat& b)
{
    LeastSquares r;
    const int m = a.rows, n = a.cols;
    if (m < n) {
        r.rank_deficient = true;
        return r;
    }
    const Factorization f = qr(a);
    for (int i = 0; i < n; ++i)
        if (f.qr.at(i, i) == 0.0) {
            r.rank_deficient = true;
            return r;
        }
    const Mat y = multiply(f, true, b);
    r.x = Mat(n, b.cols);
    for (int c = 0; c < b.cols; ++c) {
        for (int i = n - 1; i >= 0; --i) {
            double x = y.at(i, c);
            for (int j = n - 1; j > i; --j)
                x = x - f.qr.at(i, j) * r.x.at(j, c);
            r.x.at(i, c) = x / f.qr.at(i, i);
        }
        double s = 0.0;
        for (int i = n; i < m; ++i)
            s = y.at(i, c) * y.at(i, c) + s;
        r.residuals.push_back(s);
    }
    return r;
}

} // namespace reference

#endif
