#include "operations/cholesky_factor.hpp"

#include <array>
#include <cmath>

namespace tarnvell {
namespace operations {

namespace {

using Index = std::ptrdiff_t;

// Diagonal blocks of an update at most this wide take one product over the whole
// square, whose upper part's results nothing reads.
constexpr Index square_columns = 32;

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
        const Index middle = c0 + (c1 - c0) / 2;
        if (!columns(c0, middle))
            return false;
        lower_update(middle, c1, c0, middle);
        return columns(middle, c1);
    }

private:
    double* at(Index i, Index j) const { return w + i + j * ld; }

    // Each column in turn: its pivot and its division, then its terms subtracted
    // from the leaf's later columns, rows from the column's diagonal down (the rows
    // above a later column's diagonal take results nothing reads).
    bool leaf(Index c0, Index c1)
    {
        std::array<kernels::StepColumn, cholesky_leaf_columns> later;
        for (Index j = c0; j < c1; ++j) {
            double* column = at(0, j);
            const double d = column[j];
            if (!(d > 0.0))
                return false;
            const double pivot = std::sqrt(d);
            column[j] = pivot;
            for (Index i = j + 1; i < n; ++i)
                column[i] = column[i] / pivot;
            Index count = 0;
            for (Index q = j + 1; q < c1; ++q)
                later[static_cast<std::size_t>(count++)] = {at(j, q), at(j, q), column[q]};
            if (count > 0)
                elimination.eliminate_columns(later.data(), count, column + j, 0, n - j);
        }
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
        if (c1 - c0 <= square_columns) {
            subtract(c0, c1, c0, c1, k0, k1);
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
