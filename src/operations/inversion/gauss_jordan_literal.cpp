// The literal elimination. Row operations are carried out column by column: the
// multipliers of a step are saved first (each is the row's entry in the pivot
// column before the row changes), so every element receives exactly the operations
// of the row-by-row order while the inner loops run down contiguous columns.
#include "operations/inversion/gauss_jordan.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "kernels/column_elimination.hpp"

namespace tarnvell {
namespace inversion {

using Index = std::ptrdiff_t;

Outcome invert_literal(int size, const double* const* operand, double* const* result)
{
    const Index n = size;
    std::unique_ptr<double[]> working(new double[static_cast<std::size_t>(n * n)]);
    // Column j of W, then column j of R, at index j and n + j.
    std::vector<double*> columns(static_cast<std::size_t>(2 * n));
    for (Index j = 0; j < n; ++j) {
        double* w = working.get() + j * n;
        std::copy(operand[j], operand[j] + n, w);
        columns[static_cast<std::size_t>(j)] = w;
        double* r = result[j];
        std::fill(r, r + n, 0.0);
        r[j] = 1.0;
        columns[static_cast<std::size_t>(n + j)] = r;
    }
    std::vector<double> f(static_cast<std::size_t>(n));
    for (Index k = 0; k < n; ++k) {
        const Index p = kernels::pivot_row(columns[static_cast<std::size_t>(k)], k, n);
        if (p != k)
            for (double* x : columns)
                std::swap(x[k], x[p]);
        const double d = columns[static_cast<std::size_t>(k)][k];
        if (d == 0.0)
            return Outcome::zero_pivot;
        std::copy(columns[static_cast<std::size_t>(k)], columns[static_cast<std::size_t>(k)] + n, f.begin());
        for (double* x : columns)
            kernels::normalise_and_eliminate(x, f.data(), k, n, d);
    }
    return Outcome::inverted;
}

} // namespace inversion
} // namespace tarnvell
