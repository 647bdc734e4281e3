// Literal reference implementation: every algorithm written plainly in the order
// the library documents, on simple containers, with no attempt at speed. The
// library's results are compared with these bit for bit.
#ifndef TARNVELL_TESTS_REFERENCE_HPP
#define TARNVELL_TESTS_REFERENCE_HPP

#include <cmath>
#include <string>
#include <vector>

namespace reference {

using Vec = std::vector<double>;

// A matrix as a table of columns, like the library's storage.
struct Mat {
    int rows = 0;
    int cols = 0;
    std::vector<Vec> columns; // columns[j][i] is element (i, j)

    Mat() = default;
    Mat(int r, int c) : rows(r), cols(c), columns(static_cast<std::size_t>(c), Vec(static_cast<std::size_t>(r), 0.0)) {}
    double& at(int i, int j) { return columns[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]; }
    double at(int i, int j) const { return columns[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]; }
};

inline double get(const Vec& v, int i) { return v[static_cast<std::size_t>(i)]; }
inline int size(const Vec& v) { return static_cast<int>(v.size()); }

inline Vec sum(const Vec& a, const Vec& b)
{
    Vec r(a.size(), 0.0);
    for (int i = 0; i < size(a); ++i)
        r[static_cast<std::size_t>(i)] = get(a, i) + get(b, i);
    return r;
}

inline Vec difference(const Vec& a, const Vec& b)
{
    Vec r(a.size(), 0.0);
    for (int i = 0; i < size(a); ++i)
        r[static_cast<std::size_t>(i)] = get(a, i) - get(b, i);
    return r;
}

inline void scale(Vec& v, double x)
{
    for (double& e : v)
        e = x * e;
}

inline void negate(Vec& v) { scale(v, -1.0); }

inline int equal(const Vec& a, const Vec& b)
{
    if (a.size() != b.size())
        return 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return 0;
    return 1;
}

// The loop runs over the first vector's size; the library stops at the shorter one.
inline double dot(const Vec& a, const Vec& b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    double s = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        s = a[i] * b[i] + s;
    return s;
}

inline double norma(const Vec& a) { return std::sqrt(dot(a, a)); }

inline double cosine(const Vec& a, const Vec& b)
{
    const double d = dot(a, b);
    const double na = norma(a);
    const double nb = norma(b);
    return d / (na * nb);
}

inline Mat sum(const Mat& a, const Mat& b)
{
    Mat r(a.rows, a.cols);
    for (int j = 0; j < a.cols; ++j)
        r.columns[static_cast<std::size_t>(j)] = sum(a.columns[static_cast<std::size_t>(j)], b.columns[static_cast<std::size_t>(j)]);
    return r;
}

inline Mat difference(const Mat& a, const Mat& b)
{
    Mat r(a.rows, a.cols);
    for (int j = 0; j < a.cols; ++j)
        r.columns[static_cast<std::size_t>(j)] =
            difference(a.columns[static_cast<std::size_t>(j)], b.columns[static_cast<std::size_t>(j)]);
    return r;
}

inline void scale(Mat& m, double x)
{
    for (Vec& c : m.columns)
        scale(c, x);
}

inline void negate(Mat& m)
{
    for (Vec& c : m.columns)
        scale(c, -1.0);
}

inline int equal(const Mat& a, const Mat& b)
{
    if (a.rows != b.rows || a.cols != b.cols)
        return 0;
    for (int j = 0; j < a.cols; ++j)
        if (!equal(a.columns[static_cast<std::size_t>(j)], b.columns[static_cast<std::size_t>(j)]))
            return 0;
    return 1;
}

// Row i in order, then column j in order; the library stops at the shorter of the
// matrix's columns and the vector.
inline Vec product(const Mat& a, const Vec& v)
{
    Vec r(static_cast<std::size_t>(a.rows), 0.0);
    const int used = a.cols < size(v) ? a.cols : size(v);
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < used; ++j)
            r[static_cast<std::size_t>(i)] = a.at(i, j) * get(v, j) + r[static_cast<std::size_t>(i)];
    return r;
}

// Each entry is the dot product of row i of a, taken as a vector, with column j of b.
inline Mat product(const Mat& a, const Mat& b)
{
    Mat r(a.rows, b.cols);
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < b.cols; ++j) {
            Vec row(static_cast<std::size_t>(a.cols));
            for (int k = 0; k < a.cols; ++k)
                row[static_cast<std::size_t>(k)] = a.at(i, k);
            r.at(i, j) = dot(row, b.columns[static_cast<std::size_t>(j)]);
        }
    return r;
}

// The outcome of an inversion: the inverse, or the message it threw.
struct Inverse {
    Mat value;
    std::string thrown; // empty when it succeeded
};

// Gauss-Jordan elimination with partial pivoting, row operation by row operation,
// each visiting the columns 0 to n - 1 in turn.
inline Inverse inverse(const Mat& a)
{
    if (a.rows != a.cols)
        return {Mat(), "The inversion of the rectangle matrix"};
    const int n = a.rows;
    Mat r(n, n);
    for (int i = 0; i < n; ++i)
        r.at(i, i) = 1.0;
    Mat w = a;
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(w.at(i, k)) > std::fabs(w.at(p, k)))
                p = i;
        if (p != k) {
            for (int j = 0; j < n; ++j) {
                const double t = w.at(k, j);
                w.at(k, j) = w.at(p, j);
                w.at(p, j) = t;
            }
            for (int j = 0; j < n; ++j) {
                const double t = r.at(k, j);
                r.at(k, j) = r.at(p, j);
                r.at(p, j) = t;
            }
        }
        const double d = w.at(k, k);
        if (d == 0.0)
            return {Mat(), "Division the line by zero"};
        for (int j = 0; j < n; ++j)
            w.at(k, j) = w.at(k, j) / d;
        for (int j = 0; j < n; ++j)
            r.at(k, j) = r.at(k, j) / d;
        for (int i = 0; i < n; ++i) {
            if (i == k)
                continue;
            const double f = w.at(i, k);
            for (int j = 0; j < n; ++j)
                w.at(i, j) = w.at(i, j) - w.at(k, j) * f;
            for (int j = 0; j < n; ++j)
                r.at(i, j) = r.at(i, j) - r.at(k, j) * f;
        }
    }
    return {r, ""};
}

// The solution of a x = b through the inverse; thrown as the inversion throws.
struct Solution {
    Vec value;
    std::string thrown;
};

inline Solution solve(const Mat& a, const Vec& b)
{
    Inverse inv = inverse(a);
    if (!inv.thrown.empty())
        return {Vec(), inv.thrown};
    return {product(inv.value, b), ""};
}

} // namespace reference

#endif
