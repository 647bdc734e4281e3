#include "operations/solve.hpp"

#include <memory>

#include "frame/floating_point_mode.hpp"
#include "kernels/kernel_table.hpp"
#include "operations/inversion/gauss_jordan_rows.hpp"
#include "operations/matrix_inversion.hpp"
#include "operations/matrix_product.hpp"
#include "operations/shapes.hpp"

namespace tarnvell {
namespace operations {

namespace {

// The shape checks; out_of_range first where the matrices must exist.
Outcome check_solve(const Input& a, const Input& b, const Output& x, bool exist = true)
{
    // x's shape, once equal to b's, is addressable with it.
    if (exist && (!addressable(a) || !addressable(b)))
        return Outcome::out_of_range;
    if (a.rows != a.cols)
        return Outcome::not_square;
    if (b.rows != a.rows || x.rows != b.rows || x.cols != b.cols)
        return Outcome::sizes;
    return Outcome::ok;
}

template <class T> VectorView<T> column_of(const MatrixView<T>& m, Index j)
{
    return {m.rows, m.column(j), m.columns ? 1 : m.row_stride};
}

// The way for systems of one shape: small ones keep the inverse in the rows way's
// table and multiply it from there, each right side as the matrix product would;
// larger ones invert into one n x n block of the inversion's working storage, then
// multiply.
class SystemSolution {
public:
    SystemSolution(const Input& a, const Input& b, const Output& x)
        : inverting(a, Output::strided(a.rows, a.rows, nullptr, 1, a.rows), a.rows * a.rows),
          inverse(Output::strided(a.rows, a.rows, inverting.extra(), 1, a.rows))
    {
        if (!inverting.rows_way())
            product.reset(new MatrixProduct(as_input(inverse), b, x));
    }

    Outcome run(const Input& a, const Input& b, const Output& x)
    {
        if (!inverting.rows_way()) {
            const Outcome outcome = inverting.run(a, inverse);
            if (outcome == Outcome::ok)
                product->run(as_input(inverse), b, x);
            return outcome;
        }
        inversion::RowInversion rows(a);
        if (rows.run(kernels::active_kernels().elimination.row_step) == inversion::Outcome::zero_pivot)
            return Outcome::singular;
        for (Index j = 0; j < b.cols; ++j)
            rows.multiply(column_of(b, j), column_of(x, j));
        return Outcome::ok;
    }

private:
    MatrixInversion inverting;
    const Output inverse;
    std::unique_ptr<MatrixProduct> product;
};

} // namespace

Outcome solve(const Input& a, const Input& b, const Output& x) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    const Outcome checked = check_solve(a, b, x);
    if (checked != Outcome::ok || x.empty())
        return checked;
    return guarded([&] { return SystemSolution(a, b, x).run(a, b, x); });
}

Outcome solve_many(const InputStack& a, const InputStack& b, const OutputStack& x, Index* failed) noexcept
{
    const detail::DefaultFloatingPointMode mode;
    if (a.count < 0 || !addressable(a) || !addressable(b) || !addressable(x))
        return Outcome::out_of_range;
    if (b.count != a.count || x.count != a.count)
        return Outcome::sizes;
    const Outcome checked = check_solve(a.first, b.first, x.first, a.count > 0);
    if (checked != Outcome::ok || a.count == 0 || x.first.empty())
        return checked;
    return guarded([&] {
        SystemSolution solution(a.first, b.first, x.first);
        return each_until_failure(a.count, failed,
                                  [&](Index t) { return solution.run(a.at(t), b.at(t), x.at(t)); });
    });
}

} // namespace operations
} // namespace tarnvell
