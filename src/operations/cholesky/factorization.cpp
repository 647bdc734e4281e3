#include "operations/cholesky/factorization.hpp"

#include <algorithm>
#include <cmath>

namespace tarnvell {
namespace operations {

namespace {

using Index = std::ptrdiff_t;

// Diagonal blocks at most this wide go in stripes; wider ones split in halves.
constexpr Index narrow_block_columns = 32;

class Factorization {
public:
    Factorization(Index n, double* w, Index ld, kernels::GemmWorkspace* products,
                  const kernels::EliminationKernels& elimination)
        : n(n), w(w), ld(ld), products(products), elimination(elimination)
    {}

    // Factors columns c0 to c1 - 1, rows from c0 down, whose elements have received
    // the terms of the columns before c0.
    bool columns(Index c0, Index c1)
    {
        if (c1 - c0 <= cholesky_leaf_columns)
            return leaf(c0, c1);
        // Leaves of the full width but the last.
        const Index half = (c1 - c0) / 2;
        const Index middle =
            c0 + (half + cholesky_leaf_columns - 1) / cholesky_leaf_columns * cholesky_leaf_columns;
        if (!columns(c0, middle))
            return false;
        lower_update(middle, c1, c0, middle);
        return columns(middle, c1);
    }

private:
    double* at(Index i, Index j) const { return w + i + j * ld; }

    // The leaf's diagonal block one column after another: its pivot, its division
    // and its terms subtracted from the block's later columns; then the rows below
    // the block, a vector of rows at a time, by the elimination kernel.
    bool leaf(Index c0, Index c1)
    {
        for (Index j = c0; j < c1; ++j) {
            double* column = at(0, j);
            const double d = column[j];
            if (!(d > 0.0))
                return false;
            const double pivot = std::sqrt(d);
            column[j] = pivot;
            for (Index i = j + 1; i < c1; ++i)
                column[i] = column[i] / pivot;
            for (Index q = j + 1; q < c1; ++q) {
                double* later = at(0, q);
                for (Index i = q; i < c1; ++i)
                    later[i] = later[i] - column[i] * column[q];
            }
        }
        if (c1 < n)
            elimination.cholesky_rows(at(c1, c0), ld, n - c1, at(c0, c0), ld, c1 - c0);
        return true;
    }

    // Columns c0 to c1 - 1, rows from each one's diagonal down, receive the terms
    // of columns k0 to k1 - 1: the diagonal block, then the rows below it as one
    // product.
    void lower_update(Index c0, Index c1, Index k0, Index k1)
    {
        diagonal_update(c0, c1, k0, k1);
        if (c1 < n)
            subtract(c1, n, c0, c1, k0, k1);
    }

    // The lower triangle of the diagonal block of rows and columns c0 to c1 - 1.
    void diagonal_update(Index c0, Index c1, Index k0, Index k1)
    {
        if (c1 - c0 <= narrow_block_columns) {
            for (Index j = c0; j < c1; j += cholesky_stripe_columns)
                subtract(j, c1, j, std::min(c1, j + cholesky_stripe_columns), k0, k1);
            return;
        }
        const Index middle = c0 + (c1 - c0) / 2;
        diagonal_update(c0, middle, k0, k1);
        subtract(middle, c1, c0, middle, k0, k1);
        diagonal_update(middle, c1, k0, k1);
    }

    // W(i, j) = W(i, j) - L(i, k) * L(j, k) for rows i0 to i1 - 1, columns c0 to
    // c1 - 1 and k from k0 to k1 - 1 ascending: the product of the columns' rows and
    // the transposed rows of the block's own columns.
    void subtract(Index i0, Index i1, Index c0, Index c1, Index k0, Index k1)
    {
        kernels::update(*products, kernels::Update::subtract, i1 - i0, c1 - c0, k1 - k0,
                        kernels::Operand::strided(at(i0, k0), 1, ld),
                        kernels::Operand::strided(at(c0, k0), ld, 1),
                        kernels::Target::strided(at(i0, c0), 1, ld));
    }

    const Index n;
    double* const w;
    const Index ld;
    kernels::GemmWorkspace* const products;
    const kernels::EliminationKernels& elimination;
};

} // namespace

std::unique_ptr<kernels::GemmWorkspace> cholesky_workspace(Index n, const kernels::GemmVariant& gemm,
                                                           Index own_doubles)
{
    return std::unique_ptr<kernels::GemmWorkspace>(new kernels::GemmWorkspace(gemm, n, n, n, own_doubles));
}

bool factor_cholesky(Index n, double* w, Index ld, kernels::GemmWorkspace* products,
                     const kernels::EliminationKernels& elimination)
{
    return Factorization(n, w, ld, products, elimination).columns(0, n);
}

} // namespace operations
} // namespace tarnvell
