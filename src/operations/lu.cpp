#include "operations/lu.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "frame/floating_point_mode.hpp"
#include "kernels/kernel_table.hpp"
#include "operations/logarithm.hpp"
#include "operations/lu/factorization.hpp"
#include "operations/shapes.hpp"
#include "operations/triangular_solve.hpp"

namespace tarnvell {
namespace operations {

namespace {

using lu::Block;

// Matrices factored in storage on the stack, with no allocation.
constexpr Index small = lu::leaf_columns;

template <class T> Index row_step(const MatrixView<T>& v) { return v.columns ? 1 : v.row_stride; }

bool same_memory(const Input& a, const Output& r)
{
    return a.columns ? a.columns == r.columns
                     : a.data == r.data && a.row_stride == r.row_stride && a.col_stride == r.col_stride;
}

// to = from (rows x cols): column by column where both columns are contiguous,
// else in square tiles, so that a side stored by rows is read or written a few
// cache lines at a time.
void copy(const Input& from, const Output& to)
{
    constexpr Index tile = 32;
    const Index from_step = row_step(from), to_step = row_step(to);
    if (from_step == 1 && to_step == 1) {
        for (Index j = 0; j < from.cols; ++j)
            std::copy(from.column(j), from.column(j) + from.rows, to.column(j));
        return;
    }
    for (Index j0 = 0; j0 < from.cols; j0 += tile)
        for (Index i0 = 0; i0 < from.rows; i0 += tile) {
            const Index i1 = std::min(from.rows, i0 + tile), j1 = std::min(from.cols, j0 + tile);
            for (Index j = j0; j < j1; ++j) {
                const double* source = from.column(j);
                double* target = to.column(j);
                for (Index i = i0; i < i1; ++i)
                    target[i * to_step] = source[i * from_step];
            }
        }
}

Output view_of(const Block& w) { return Output::strided(w.n, w.n, w.data, 1, w.ld); }

// Whether the factors can be made in r's own memory, as a Block.
bool holds_block(const Output& r) { return !r.columns && r.columns_contiguous(); }
Block block_of(const Output& r) { return {r.rows, r.data, r.rows > 1 ? r.col_stride : 1}; }

// The factoring of n x n matrices and its storage: the product's working storage,
// the working copy W when the result cannot hold it (own_block) and the pivots when
// the caller keeps none, on the stack up to `small`.
class Factoring {
public:
    Factoring(Index n, bool own_block, bool own_pivots)
        : n(n), factorization(n, kernels::active_kernels().gemm, kernels::active_kernels().elimination,
                              own_block && n > small ? n * n : 0),
          heap_pivots(static_cast<std::size_t>(own_pivots && n > small ? n : 0))
    {}
    Factoring(const Factoring&) = delete;
    Factoring& operator=(const Factoring&) = delete;

    Block own_block() { return {n, n > small ? factorization.own() : local.data(), n}; }
    int* own_pivots() { return n > small ? heap_pivots.data() : local_pivots.data(); }

    // w = a, factored.
    void run(const Input& a, const Block& w, int* pivots)
    {
        const Output target = view_of(w);
        if (!same_memory(a, target))
            copy(a, target);
        factorization.run(w, pivots);
    }

private:
    const Index n;
    lu::Factorization factorization;
    std::vector<int> heap_pivots;
    std::array<double, small * small> local;
    std::array<int, small> local_pivots;
};

// x = the solution of a x = b for the factors f and pivots of a (n x n), checked
// first: a pivot index outside the matrix is out_of_range, a zero on U's diagonal
// singular, x then unwritten; the solves' storage is made before x is written.
Outcome substitute(const Input& f, const int* pivots, const Input& b, const Output& x)
{
    const Index n = f.rows;
    for (Index k = 0; k < n; ++k)
        if (pivots[k] < 0 || pivots[k] >= n)
            return Outcome::out_of_range;
    for (Index k = 0; k < n; ++k)
        if (f(k, k) == 0.0)
            return Outcome::singular;
    TriangularSolves solves(n, x.cols);
    if (!same_memory(b, x))
        copy(b, x);
    for (Index k = 0; k < n; ++k)
        if (pivots[k] != k)
            for (Index c = 0; c < x.cols; ++c)
                std::swap(x(k, c), x(pivots[k], c));
    solves.unit_lower(f, x);
    solves.upper(f, x);
    return Outcome::ok;
}

// +1.0, negated for every row exchange.
double exchanges_sign(Index n, const int* pivots)
{
    double s = 1.0;
    for (Index k = 0; k < n; ++k)
        if (pivots[k] != k)
            s = -s;
    return s;
}

// The checks of an operation on a stack of square matrices whose results are
// count values.
Outcome check_square(const InputStack& a, std::initializer_list<Index> result_sizes)
{
    if (a.count < 0 || !addressable(a))
        return Outcome::out_of_range;
    if (a.first.rows != a.first.cols)
        return Outcome::not_square;
    for (const Index size : result_sizes)
        if (size != a.count)
            return Outcome::sizes;
    return Outcome::ok;
}

// The checks of a system a x = b over stacks, in order: out_of_range, the square
// matrices' checks, then sizes when b and x do not fit a; ok leaves the computation
// to the caller.
Outcome check_system(const InputStack& a, const InputStack& b, const OutputStack& x)
{
    if (b.count < 0 || x.count < 0 || !addressable(b) || !addressable(x))
        return Outcome::out_of_range;
    const Outcome checked = check_square(a, {b.count, x.count});
    if (checked != Outcome::ok)
        return checked;
    const Index n = a.first.rows;
    if (b.first.rows != n || x.first.rows != n || x.first.cols != b.first.cols)
        return Outcome::sizes;
    return Outcome::ok;
}

} // namespace

Outcome lu_factor(const InputStack& a, const OutputStack& lu, const PivotStack<int>& pivots) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    if (lu.count < 0 || !addressable(lu))
        return Outcome::out_of_range;
    const Outcome checked = check_square(a, {lu.count});
    if (checked != Outcome::ok)
        return checked;
    const Index n = a.first.rows;
    if (lu.first.rows != n || lu.first.cols != n)
        return Outcome::sizes;
    if (a.count == 0 || n == 0)
        return Outcome::ok;
    return guarded([&] {
        const bool in_result = holds_block(lu.first);
        Factoring factoring(n, !in_result, false);
        for (Index t = 0; t < a.count; ++t) {
            const Output r = lu.at(t);
            if (in_result) {
                factoring.run(a.at(t), block_of(r), pivots.at(t));
            } else {
                const Block w = factoring.own_block();
                factoring.run(a.at(t), w, pivots.at(t));
                copy(as_input(view_of(w)), r);
            }
        }
        return Outcome::ok;
    });
}

Outcome lu_solve(const InputStack& lu, const PivotStack<const int>& pivots, const InputStack& b,
                 const OutputStack& x, Index* failed) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Outcome checked = check_system(lu, b, x);
    if (checked != Outcome::ok)
        return checked;
    if (lu.count == 0 || x.first.empty())
        return Outcome::ok;
    return guarded([&] {
        return each_until_failure(
            lu.count, failed, [&](Index t) { return substitute(lu.at(t), pivots.at(t), b.at(t), x.at(t)); });
    });
}

Outcome solve_lu(const InputStack& a, const InputStack& b, const OutputStack& x, Index* failed) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Outcome checked = check_system(a, b, x);
    if (checked != Outcome::ok)
        return checked;
    if (a.count == 0 || x.first.empty())
        return Outcome::ok;
    return guarded([&] {
        Factoring factoring(a.first.rows, true, true);
        const Block w = factoring.own_block();
        int* const pivots = factoring.own_pivots();
        return each_until_failure(a.count, failed, [&](Index t) {
            factoring.run(a.at(t), w, pivots);
            return substitute(as_input(view_of(w)), pivots, b.at(t), x.at(t));
        });
    });
}

Outcome determinant(const InputStack& a, const OutputVector& det) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Outcome checked = check_square(a, {det.size});
    if (checked != Outcome::ok || a.count == 0)
        return checked;
    return guarded([&] {
        const Index n = a.first.rows;
        Factoring factoring(n, true, true);
        const Block w = factoring.own_block();
        int* const pivots = factoring.own_pivots();
        for (Index t = 0; t < a.count; ++t) {
            factoring.run(a.at(t), w, pivots);
            double d = exchanges_sign(n, pivots);
            for (Index k = 0; k < n; ++k)
                d = d * w(k, k);
            det[t] = d;
        }
        return Outcome::ok;
    });
}

Outcome log_determinant(const InputStack& a, const OutputVector& sign, const OutputVector& logabsdet) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Outcome checked = check_square(a, {sign.size, logabsdet.size});
    if (checked != Outcome::ok || a.count == 0)
        return checked;
    return guarded([&] {
        const Index n = a.first.rows;
        Factoring factoring(n, true, true);
        const Block w = factoring.own_block();
        int* const pivots = factoring.own_pivots();
        for (Index t = 0; t < a.count; ++t) {
            factoring.run(a.at(t), w, pivots);
            double s = exchanges_sign(n, pivots), sum = 0.0;
            for (Index k = 0; k < n; ++k) {
                const double u = w(k, k);
                if (u == 0.0) {
                    s = 0.0;
                    sum = -std::numeric_limits<double>::infinity();
                    break;
                }
                if (u != u) {
                    s = sum = std::numeric_limits<double>::quiet_NaN();
                    break;
                }
                if (u < 0.0)
                    s = -s;
                sum = sum + logarithm(std::fabs(u));
            }
            sign[t] = s;
            logabsdet[t] = sum;
        }
        return Outcome::ok;
    });
}

} // namespace operations
} // namespace tarnvell
