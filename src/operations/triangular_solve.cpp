#include "operations/triangular_solve.hpp"

namespace tarnvell {
namespace operations {

// Each solve runs column by column of the factor (the axpy form): element i of x
// receives the term of column j when x(j, c) is final, so the j order of every
// element's subtractions is the order the columns are visited in. The loops take
// the elements through accessors: plain offsets where the factor and x are strided
// with contiguous columns, which the compiler vectorises down a column, else the
// views' own.

namespace {

// Element (i, j) of a strided view with contiguous columns.
template <class T> struct Contiguous {
    T* data;
    Index ld;
    T& operator()(Index i, Index j) const { return data[i + j * ld]; }
};

template <class T> bool contiguous(const MatrixView<T>& v) { return !v.columns && v.columns_contiguous(); }
template <class T> Contiguous<T> contiguous_of(const MatrixView<T>& v) { return {v.data, v.col_stride}; }

// Runs solve(t, x) with the fastest accessors the views allow.
template <class Solve> void with_accessors(const Input& t, const Output& x, Solve solve)
{
    if (contiguous(t) && contiguous(x))
        solve(contiguous_of(t), contiguous_of(x));
    else
        solve(t, x);
}

template <class T, class X> void unit_lower(Index n, Index k, const T& l, const X& x)
{
    for (Index c = 0; c < k; ++c)
        for (Index j = 0; j < n; ++j) {
            const double xj = x(j, c);
            for (Index i = j + 1; i < n; ++i)
                x(i, c) = x(i, c) - l(i, j) * xj;
        }
}

template <class T, class X> void lower(Index n, Index k, const T& l, const X& x)
{
    for (Index c = 0; c < k; ++c)
        for (Index j = 0; j < n; ++j) {
            const double xj = x(j, c) / l(j, j);
            x(j, c) = xj;
            for (Index i = j + 1; i < n; ++i)
                x(i, c) = x(i, c) - l(i, j) * xj;
        }
}

template <class T, class X> void upper(Index n, Index k, const T& u, const X& x)
{
    for (Index c = 0; c < k; ++c)
        for (Index j = n - 1; j >= 0; --j) {
            const double xj = x(j, c) / u(j, j);
            x(j, c) = xj;
            for (Index i = 0; i < j; ++i)
                x(i, c) = x(i, c) - u(i, j) * xj;
        }
}

template <class T, class X> void lower_transposed(Index n, Index k, const T& l, const X& x)
{
    for (Index c = 0; c < k; ++c)
        for (Index j = n - 1; j >= 0; --j) {
            const double xj = x(j, c) / l(j, j);
            x(j, c) = xj;
            for (Index i = 0; i < j; ++i)
                x(i, c) = x(i, c) - l(j, i) * xj;
        }
}

} // namespace

void solve_unit_lower(const Input& l, const Output& x)
{
    with_accessors(l, x, [&](const auto& t, const auto& y) { unit_lower(l.rows, x.cols, t, y); });
}

void solve_lower(const Input& l, const Output& x)
{
    with_accessors(l, x, [&](const auto& t, const auto& y) { lower(l.rows, x.cols, t, y); });
}

void solve_upper(const Input& u, const Output& x)
{
    with_accessors(u, x, [&](const auto& t, const auto& y) { upper(u.rows, x.cols, t, y); });
}

void solve_lower_transposed(const Input& l, const Output& x)
{
    with_accessors(l, x, [&](const auto& t, const auto& y) { lower_transposed(l.rows, x.cols, t, y); });
}

} // namespace operations
} // namespace tarnvell
