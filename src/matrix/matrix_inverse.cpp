// Inversion by Gauss-Jordan elimination with partial pivoting.
//
// The row operations are carried out column by column: the multipliers of a step
// are saved first (each is the row's entry in the pivot column before the row
// changes), so every element receives exactly the operations of the row-by-row
// elimination while the inner loops run down contiguous columns.
#include <tarnvell/tarnvell.hpp>

#include <cmath>
#include <utility>
#include <vector>

#include "frame/access.hpp"
#include "frame/failure.hpp"
#include "frame/messages.hpp"

namespace tarnvell {

using detail::Access;

namespace {

// Row with the largest absolute value in rows k.. of the column; the earliest wins
// ties, so only a strictly greater value moves the choice.
int pivot_row(const double* column, int k, int n)
{
    int p = k;
    for (int i = k + 1; i < n; ++i)
        if (std::fabs(column[i]) > std::fabs(column[p]))
            p = i;
    return p;
}

void swap_rows(Matrix& m, int r, int s)
{
    for (int j = 0; j < m.cols(); ++j)
        std::swap(m(r, j), m(s, j));
}

void divide_row(Matrix& m, int k, double d)
{
    for (int j = 0; j < m.cols(); ++j)
        m(k, j) = m(k, j) / d;
}

// x(i, j) = x(i, j) - x(k, j) * f[i] for every column j and every row i != k.
void eliminate(Matrix& m, int k, const double* f)
{
    const int n = m.rows();
    for (int j = 0; j < m.cols(); ++j) {
        double* x = Access::column(m, j);
        const double xk = x[k];
        for (int i = 0; i < k; ++i)
            x[i] = x[i] - xk * f[i];
        for (int i = k + 1; i < n; ++i)
            x[i] = x[i] - xk * f[i];
    }
}

} // namespace

Matrix Matrix::operator~() const
{
    if (nrow != ncol)
        failure::raise(messages::rectangle_inversion);
    const int n = nrow;
    Matrix r(n, n);
    for (int i = 0; i < n; ++i)
        r(i, i) = 1.0;
    Matrix w(*this);
    std::vector<double> f(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const int p = pivot_row(Access::column(w, k), k, n);
        if (p != k) {
            swap_rows(w, k, p);
            swap_rows(r, k, p);
        }
        const double d = w(k, k);
        if (d == 0.0)
            failure::raise(messages::zero_pivot);
        divide_row(w, k, d);
        divide_row(r, k, d);
        const double* wk = Access::column(w, k);
        f.assign(wk, wk + n);
        eliminate(w, k, f.data());
        eliminate(r, k, f.data());
    }
    return r;
}

} // namespace tarnvell
