/*
 * Checks stacks of matrices and drives qr::Strips over them, one Strips object serving the whole
 * stack. Each entry point tests addressability, then shapes, then returns early where nothing is
 * to be computed, and only then enters guarded(), where the allocations are. Least squares chains
 * the steps: it factors a into a private buffer, looks for zeros on R's diagonal, applies Q^T to b
 * and solves with R in x.
 */
#include "operations/qr.hpp"

#include <algorithm>
#include <memory>

#include "frame/floating_point_mode.hpp"
#include "kernels/kernel_table.hpp"
#include "operations/qr/householder.hpp"
#include "operations/shapes.hpp"
#include "operations/triangular_solve.hpp"

namespace tarnvell {
namespace operations {

namespace {

// In a square or wide matrix the last reflector has nothing below its diagonal, so its tau comes
// out as 0.
Index reflectors_of(const MatrixView<const double>& a) { return std::min(a.rows, a.cols); }

// A column of k x 1 matrices as the vector of its k elements.
template <class T> VectorView<T> vector_of(const MatrixView<T>& m) { return {m.rows, m.data, m.row_stride}; }

template <class T> bool is_column(const MatrixView<T>& m, Index rows)
{
    return m.rows == rows && m.cols == 1;
}

} // namespace

Outcome qr_factor(const InputStack& a, const OutputStack& qr, const OutputStack& tau) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    if (a.count < 0 || !addressable(a) || !addressable(qr) || !addressable(tau))
        return Outcome::out_of_range;
    if (qr.count != a.count || tau.count != a.count || qr.first.rows != a.first.rows ||
        qr.first.cols != a.first.cols || !is_column(tau.first, reflectors_of(a.first)))
        return Outcome::sizes;
    if (a.count == 0 || a.first.empty())
        return Outcome::ok;
    return guarded([&] {
        qr::Strips strips(kernels::active_kernels().householder, a.first.rows);
        for (Index t = 0; t < a.count; ++t)
            strips.factor(a.at(t), qr.at(t), vector_of(tau.at(t)));
        return Outcome::ok;
    });
}

Outcome qr_multiply(const InputStack& qr, const InputStack& tau, bool transpose,
                    const OutputStack& c) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    if (qr.count < 0 || !addressable(qr) || !addressable(tau) || !addressable(c))
        return Outcome::out_of_range;
    if (tau.count != qr.count || c.count != qr.count || !is_column(tau.first, reflectors_of(qr.first)) ||
        c.first.rows != qr.first.rows)
        return Outcome::sizes;
    // Without reflectors Q is the identity, so c already holds the product.
    if (qr.count == 0 || c.first.empty() || tau.first.rows == 0)
        return Outcome::ok;
    return guarded([&] {
        qr::Strips strips(kernels::active_kernels().householder, qr.first.rows);
        for (Index t = 0; t < qr.count; ++t)
            strips.multiply(qr.at(t), vector_of(tau.at(t)), transpose, c.at(t));
        return Outcome::ok;
    });
}

Outcome least_squares(const InputStack& a, const InputStack& b, const OutputStack& x,
                      const OutputStack* residuals, Index* failed) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    if (a.count < 0 || !addressable(a) || !addressable(b) || !addressable(x) ||
        (residuals && !addressable(*residuals)))
        return Outcome::out_of_range;
    const Index m = a.first.rows, n = a.first.cols, k = b.first.cols;
    if (b.count != a.count || x.count != a.count || (residuals && residuals->count != a.count) ||
        b.first.rows != m || x.first.rows != n || x.first.cols != k ||
        (residuals && !is_column(residuals->first, k)))
        return Outcome::sizes;
    if (a.count == 0)
        return Outcome::ok;
    // Tested after the count, so an empty stack is ok even when m < n; otherwise the shape alone
    // decides.
    if (m < n) {
        if (failed)
            *failed = 0;
        return Outcome::rank_deficient;
    }
    return guarded([&] {
        qr::Strips strips(kernels::active_kernels().householder, m);
        // Left uninitialised: the factorization writes every element before any read.
        const std::unique_ptr<double[]> factors(new double[static_cast<std::size_t>(m * n + n)]);
        // The buffer holds the factors by columns, then the n values of tau: for m = 5 and n = 3,
        // tau starts at element 15. Each matrix overwrites the factors of the one before.
        const Output w = Output::strided(m, n, factors.get(), 1, m);
        const OutputVector tau{n, factors.get() + m * n, 1};
        return each_until_failure(a.count, failed, [&](Index t) {
            strips.factor(a.at(t), w, tau);
            // Runs before x and the residuals are written, so a failing matrix leaves its own
            // untouched. Only an exact zero counts; a tiny or NaN entry goes on to the solve.
            for (Index i = 0; i < n; ++i)
                if (w(i, i) == 0.0)
                    return Outcome::rank_deficient;
            const OutputVector sums = residuals ? vector_of(residuals->at(t)) : OutputVector{};
            strips.transpose_multiply_into(as_input(w), {n, tau.data, 1}, b.at(t), x.at(t), sums);
            // x holds the first n rows of Q^T b here. The view is the top n x n of the factors,
            // still m apart from column to column; R is its upper triangle, and the entries below
            // belong to the reflectors.
            solve_upper(Input::strided(n, n, factors.get(), 1, m), x.at(t));
            return Outcome::ok;
        });
    });
}

} // namespace operations
} // namespace tarnvell
