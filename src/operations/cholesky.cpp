#include "operations/cholesky.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "frame/floating_point_mode.hpp"
#include "kernels/kernel_table.hpp"
#include "operations/cholesky/factorization.hpp"
#include "operations/shapes.hpp"
#include "operations/triangular_solve.hpp"

namespace tarnvell {
namespace operations {

namespace {

// The factorization's shape checks; out_of_range first where the matrices must
// exist.
Outcome check_cholesky(const Input& a, const Output& l, bool exist = true)
{
    // l's shape, once equal to a's, is addressable with it.
    if (exist && !addressable(a))
        return Outcome::out_of_range;
    if (a.rows != a.cols)
        return Outcome::not_square;
    if (l.rows != a.rows || l.cols != a.cols)
        return Outcome::sizes;
    return Outcome::ok;
}

// The solution's shape checks, in the same way.
Outcome check_solve(const Input& l, const Input& b, const Output& x, bool exist = true)
{
    if (exist && (!addressable(l) || !addressable(b)))
        return Outcome::out_of_range;
    if (l.rows != l.cols)
        return Outcome::not_square;
    if (b.rows != l.rows || x.rows != b.rows || x.cols != b.cols)
        return Outcome::sizes;
    return Outcome::ok;
}

// Whether v is m itself: the same elements at the same places.
bool same_view(const Input& v, const Output& m)
{
    return v.columns == m.columns && v.data == m.data && v.row_stride == m.row_stride &&
           v.col_stride == m.col_stride;
}

// Column j of w (at w + j * ld) from a's: +0.0 above the diagonal, a's lower
// triangle from it down, unless w is a itself; a pass over each column.
void prepare(const Input& a, double* w, Index ld, bool from_a)
{
    const Index n = a.rows;
    for (Index j = 0; j < n; ++j) {
        double* to = w + j * ld;
        std::fill(to, to + j, 0.0);
        if (!from_a)
            continue;
        if (a.columns_contiguous())
            std::copy(a.column(j) + j, a.column(j) + n, to + j);
        else
            for (Index i = j; i < n; ++i)
                to[i] = a(i, j);
    }
}

// The zeros above w's diagonal where the factorization wrote (see
// cholesky_stripe_columns).
void clear_band(Index n, double* w, Index ld)
{
    for (Index j = 1; j < n; ++j)
        std::fill(w + j * ld + std::max<Index>(0, j - cholesky_stripe_columns + 1), w + j * ld + j, 0.0);
}

// l = w (column-major, n x n), in the order of l's memory.
void write_factor(const double* w, const Output& l)
{
    const Index n = l.rows;
    if (!l.columns && l.col_stride == 1)
        for (Index i = 0; i < n; ++i)
            for (Index j = 0; j < n; ++j)
                l(i, j) = w[i + j * n];
    else
        for (Index j = 0; j < n; ++j)
            for (Index i = 0; i < n; ++i)
                l(i, j) = w[i + j * n];
}

// The way for factoring matrices of one shape into results of one layout: in the
// result's own memory when its columns are contiguous, else in a column-major copy
// written out at the end.
class CholeskyWay {
public:
    explicit CholeskyWay(const Output& l)
        : table(kernels::active_kernels()), n(l.rows), in_result(l.data && (n <= 1 || l.row_stride == 1))
    {
        const Index copy = in_result ? 0 : n * n;
        if (cholesky_runs_products(n)) {
            products = cholesky_workspace(n, table.gemm, copy);
            copied = products->own();
        } else {
            copied = small_copy.data();
        }
    }

    Outcome run(const Input& a, const Output& l)
    {
        double* const w = in_result ? l.data : copied;
        const Index ld = in_result ? l.col_stride : n;
        prepare(a, w, ld, !(in_result && same_view(a, l)));
        if (!factor_cholesky(n, w, ld, products.get(), table.elimination))
            return Outcome::not_positive_definite;
        clear_band(n, w, ld);
        if (!in_result)
            write_factor(w, l);
        return Outcome::ok;
    }

private:
    const kernels::KernelTable& table;
    const Index n;
    const bool in_result;
    std::unique_ptr<kernels::GemmWorkspace> products; // with the copy, when the products run
    // The copy when they do not: small enough for the stack, so no allocation.
    std::array<double, cholesky_leaf_columns * cholesky_leaf_columns> small_copy;
    double* copied = nullptr;
};

void solve_with_factor(const Input& l, const Input& b, const Output& x)
{
    if (!same_view(b, x))
        for (Index c = 0; c < x.cols; ++c)
            for (Index i = 0; i < x.rows; ++i)
                x(i, c) = b(i, c);
    solve_lower(l, x);
    solve_lower_transposed(l, x);
}

} // namespace

Outcome cholesky(const Input& a, const Output& l) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Outcome checked = check_cholesky(a, l);
    if (checked != Outcome::ok || l.empty())
        return checked;
    return guarded([&] { return CholeskyWay(l).run(a, l); });
}

Outcome cholesky_many(const InputStack& a, const OutputStack& l, Index* failed) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    if (a.count < 0 || !addressable(a) || !addressable(l))
        return Outcome::out_of_range;
    if (l.count != a.count)
        return Outcome::sizes;
    const Outcome checked = check_cholesky(a.first, l.first, a.count > 0);
    if (checked != Outcome::ok || a.count == 0 || l.first.empty())
        return checked;
    return guarded([&] {
        CholeskyWay way(l.first);
        return each_until_failure(a.count, failed, [&](Index t) { return way.run(a.at(t), l.at(t)); });
    });
}

Outcome cholesky_solve(const Input& l, const Input& b, const Output& x) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Outcome checked = check_solve(l, b, x);
    if (checked != Outcome::ok || x.empty())
        return checked;
    return guarded([&] {
        solve_with_factor(l, b, x);
        return Outcome::ok;
    });
}

Outcome cholesky_solve_many(const InputStack& l, const InputStack& b, const OutputStack& x) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    if (l.count < 0 || !addressable(l) || !addressable(b) || !addressable(x))
        return Outcome::out_of_range;
    if (b.count != l.count || x.count != l.count)
        return Outcome::sizes;
    const Outcome checked = check_solve(l.first, b.first, x.first, l.count > 0);
    if (checked != Outcome::ok || l.count == 0 || x.first.empty())
        return checked;
    return guarded([&] {
        for (Index t = 0; t < l.count; ++t)
            solve_with_factor(l.at(t), b.at(t), x.at(t));
        return Outcome::ok;
    });
}

} // namespace operations
} // namespace tarnvell
