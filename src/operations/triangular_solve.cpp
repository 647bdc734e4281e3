#include "operations/triangular_solve.hpp"

#include "kernels/kernel_table.hpp"

namespace tarnvell {
namespace operations {

namespace {

// Rows solved by the loops below; more split in halves, with enough right sides.
constexpr Index leaf_rows = 64;
// Right sides from which the halves' terms go through the product.
constexpr Index blocked_columns = 8;

// Element (i, j) of a strided view with contiguous columns.
template <class T> struct Contiguous {
    T* data;
    Index ld;
    T& operator()(Index i, Index j) const { return data[i + j * ld]; }
};

template <class T> bool contiguous(const MatrixView<T>& v) { return !v.columns && v.columns_contiguous(); }

// The loops on rows r0 to r1 - 1 of the triangle and of x, the terms of the other
// rows received: column by column of the factor (the axpy form), so that element
// i receives the term of column j when x(j, c) is final, and the j order of every
// element's subtractions is the order the columns are visited in.
template <class T, class X> void unit_lower_loops(Index r0, Index r1, Index k, const T& l, const X& x)
{
    for (Index c = 0; c < k; ++c)
        for (Index j = r0; j < r1; ++j) {
            const double xj = x(j, c);
            for (Index i = j + 1; i < r1; ++i)
                x(i, c) = x(i, c) - l(i, j) * xj;
        }
}

template <class T, class X> void lower_loops(Index r0, Index r1, Index k, const T& l, const X& x)
{
    for (Index c = 0; c < k; ++c)
        for (Index j = r0; j < r1; ++j) {
            const double xj = x(j, c) / l(j, j);
            x(j, c) = xj;
            for (Index i = j + 1; i < r1; ++i)
                x(i, c) = x(i, c) - l(i, j) * xj;
        }
}

template <class T, class X> void upper_loops(Index r0, Index r1, Index k, const T& u, const X& x)
{
    for (Index c = 0; c < k; ++c)
        for (Index j = r1 - 1; j >= r0; --j) {
            const double xj = x(j, c) / u(j, j);
            x(j, c) = xj;
            for (Index i = r0; i < j; ++i)
                x(i, c) = x(i, c) - u(i, j) * xj;
        }
}

template <class T, class X> void lower_transposed_loops(Index r0, Index r1, Index k, const T& l, const X& x)
{
    for (Index c = 0; c < k; ++c)
        for (Index j = r1 - 1; j >= r0; --j) {
            const double xj = x(j, c) / l(j, j);
            x(j, c) = xj;
            for (Index i = r0; i < j; ++i)
                x(i, c) = x(i, c) - l(j, i) * xj;
        }
}

// Runs the loops with plain offsets where the factor and x are strided with
// contiguous columns, which the compiler vectorises down a column, else through
// the views' own accessors.
template <class Loops> void with_accessors(const Input& t, const Output& x, Loops loops)
{
    if (contiguous(t) && contiguous(x))
        loops(Contiguous<const double>{t.data, t.col_stride}, Contiguous<double>{x.data, x.col_stride});
    else
        loops(t, x);
}

} // namespace

TriangularSolves::TriangularSolves(Index n, Index k)
{
    if (n > leaf_rows && k >= blocked_columns)
        workspace.reset(new kernels::GemmWorkspace(kernels::active_kernels().gemm, n, k, n));
}

void TriangularSolves::unit_lower(const Input& l, const Output& x) { solve(Form::unit_lower, l, x); }
void TriangularSolves::lower(const Input& l, const Output& x) { solve(Form::lower, l, x); }
void TriangularSolves::upper(const Input& u, const Output& x) { solve(Form::upper, u, x); }
void TriangularSolves::lower_transposed(const Input& l, const Output& x)
{
    solve(Form::lower_transposed, l, x);
}

void TriangularSolves::solve(Form form, const Input& t, const Output& x)
{
    solve_rows(form, t, x, 0, t.rows);
}

void TriangularSolves::solve_rows(Form form, const Input& t, const Output& x, Index r0, Index r1)
{
    if (!workspace || t.columns || x.columns || r1 - r0 <= leaf_rows) {
        const Index k = x.cols;
        with_accessors(t, x, [&](const auto& f, const auto& y) {
            switch (form) {
            case Form::unit_lower:
                unit_lower_loops(r0, r1, k, f, y);
                break;
            case Form::lower:
                lower_loops(r0, r1, k, f, y);
                break;
            case Form::upper:
                upper_loops(r0, r1, k, f, y);
                break;
            case Form::lower_transposed:
                lower_transposed_loops(r0, r1, k, f, y);
                break;
            }
        });
        return;
    }
    const Index middle = r0 + (r1 - r0) / 2;
    const Index rs = t.row_stride, cs = t.col_stride, xr = x.row_stride, xc = x.col_stride;
    if (form == Form::unit_lower || form == Form::lower) {
        // The top half first; the bottom half's elements then receive its terms, j
        // ascending.
        solve_rows(form, t, x, r0, middle);
        kernels::update(*workspace, kernels::Update::subtract, r1 - middle, x.cols, middle - r0,
                        kernels::Operand::strided(&t(middle, r0), rs, cs),
                        kernels::Operand::strided(&x(r0, 0), xr, xc),
                        kernels::Target::strided(&x(middle, 0), xr, xc));
        solve_rows(form, t, x, middle, r1);
        return;
    }
    // The bottom half first; the top half's elements then receive its terms with j
    // descending from r1 - 1: the factor's columns and x's rows read backwards.
    solve_rows(form, t, x, middle, r1);
    const kernels::Operand factor = form == Form::upper ? kernels::Operand::strided(&t(r0, r1 - 1), rs, -cs)
                                                        : kernels::Operand::strided(&t(r1 - 1, r0), cs, -rs);
    kernels::update(*workspace, kernels::Update::subtract, middle - r0, x.cols, r1 - middle, factor,
                    kernels::Operand::strided(&x(r1 - 1, 0), -xr, xc),
                    kernels::Target::strided(&x(r0, 0), xr, xc));
    solve_rows(form, t, x, r0, middle);
}

void solve_unit_lower(const Input& l, const Output& x) { TriangularSolves(l.rows, x.cols).unit_lower(l, x); }
void solve_lower(const Input& l, const Output& x) { TriangularSolves(l.rows, x.cols).lower(l, x); }
void solve_upper(const Input& u, const Output& x) { TriangularSolves(u.rows, x.cols).upper(u, x); }
void solve_lower_transposed(const Input& l, const Output& x)
{
    TriangularSolves(l.rows, x.cols).lower_transposed(l, x);
}

} // namespace operations
} // namespace tarnvell
