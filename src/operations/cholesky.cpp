#include "operations/cholesky.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "frame/floating_point_mode.hpp"
#include "kernels/kernel_table.hpp"
#include "operations/cholesky_factor.hpp"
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

// The lower triangle of a into w's, column j at w + j * ld.
void copy_lower(const Input& a, double* w, Index ld)
{
    const Index n = a.rows;
    for (Index j = 0; j < n; ++j) {
        double* to = w + j * ld;
        if (a.columns_contiguous())
            std::copy(a.column(j) + j, a.column(j) + n, to + j);
        else
            for (Index i = j; i < n; ++i)
                to[i] = a(i, j);
    }
}

// l = the factor in w's lower triangle (column-major, n x n), +0.0 above it, in
// the order of l's memory.
void write_factor(const double* w, const Output& l)
{
    const Index n = l.rows;
    const auto element = [&](Index i, Index j) { return i < j ? 0.0 : w[i + j * n]; };
    if (!l.columns && l.col_stride == 1)
        for (Index i = 0; i < n; ++i)
            for (Index j = 0; j < n; ++j)
                l(i, j) = element(i, j);
    else
        for (Index j = 0; j < n; ++j)
            for (Index i = 0; i < n; ++i)
                l(i, j) = element(i, j);
}

// The way for factoring matrices of one shape into results of one layout: in the
// result's own memory when its columns are contiguous, else in a column-major copy
// written out at the end.
class CholeskyWay {
public:
    CholeskyWay(const Output& l)
        : table(kernels::active_kernels()), n(l.rows), in_result(l.data && (n <= 1 || l.row_stride == 1))
    {
        const Index copy = in_result ? 0 : n * n;
        if (cholesky_runs_products(n)) {
            products = cholesky_workspace(n, table.gemm, copy);
            copied = products->own();
        } else if (copy > 0) {
            small_copy.resize(static_cast<std::size_t>(copy));
            copied = small_copy.data();
        }
    }

    Outcome run(const Input& a, const Output& l)
    {
        double* const w = in_result ? l.data : copied;
        const Index ld = in_result ? l.col_stride : n;
        if (!(in_result && same_view(a, l)))
            copy_lower(a, w, ld);
        if (!factor_cholesky(n, w, ld, products.get(), table.elimination))
            return Outcome::not_positive_definite;
        if (in_result)
            for (Index j = 1; j < n; ++j)
                std::fill(w + j * ld, w + j * ld + j, 0.0);
        else
            write_factor(w, l);
        return Outcome::ok;
    }

private:
    const kernels::KernelTable& table;
    const Index n;
    const bool in_result;
    std::unique_ptr<kernels::GemmWorkspace> products; // with the copy, when the products run
    std::vector<double> small_copy;                   // the copy, when they do not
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
