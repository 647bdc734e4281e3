#include "operations/matrix_product.hpp"

#include <algorithm>

namespace tarnvell {
namespace operations {

namespace {

int contiguous_columns(const Input& a, const Input& b, const Output& c)
{
    return a.columns_contiguous() + b.columns_contiguous() + c.columns_contiguous();
}

// Whether C^T = B^T A^T reads more of the three with contiguous columns; only
// strided views have a transpose.
bool transpose(const Input& a, const Input& b, const Output& c)
{
    if (a.columns || b.columns || c.columns)
        return false;
    return contiguous_columns(b.transposed(), a.transposed(), c.transposed()) > contiguous_columns(a, b, c);
}

// Column addresses a kernel needs for v: none for a column table.
template <class T> Index addresses_needed(const MatrixView<T>& v) { return v.columns ? 0 : v.cols; }

} // namespace

MatrixProduct::Operands MatrixProduct::oriented(bool transposed, const Input& a, const Input& b,
                                                const Output& c)
{
    if (transposed)
        return {b.transposed(), a.transposed(), c.transposed()};
    return {a, b, c};
}

MatrixProduct::Way MatrixProduct::choose(const kernels::KernelTable& table, const Input& a, const Input& b,
                                         const Output& c)
{
    const Index m = c.rows, n = c.cols, k = a.cols;
    const bool in_place = contiguous_columns(a, b, c) == 3;
    if (m == 0 || n == 0 || k == 0)
        return Way::no_terms;
    if (in_place && n == 1)
        return Way::gemv;
    const Index limit = table.settings.small_product_limit;
    if (in_place && std::max({m, n, k}) <= limit)
        return Way::small;
    // Measured on Zen 3 (limit 48): blocks of columns beat packing up to 32 x 32
    // rows and steps, and lose 5% at 48 x 48.
    if (in_place && 3 * std::max(m, k) <= 2 * limit)
        return Way::small_columns;
    if (m == 1 && !a.columns && !b.columns && !c.columns && b.columns_contiguous())
        return Way::column_dots;
    return Way::blocked;
}

// The views go on by reference: copying them (as oriented() does) reads what was
// stored a moment before in other widths, which the processor cannot forward.
void MatrixProduct::run_once(const Input& a, const Input& b, const Output& c)
{
    const kernels::KernelTable& table = kernels::active_kernels();
    if (!transpose(a, b, c) && choose(table, a, b, c) == Way::gemv) {
        ColumnAddresses<const double> a_columns(addresses_needed(a));
        table.gemv(c.rows, a.cols, a_columns.of(a), b.column(0), c.column(0));
    } else {
        MatrixProduct(a, b, c).run(a, b, c);
    }
}

MatrixProduct::MatrixProduct(const Input& a, const Input& b, const Output& c)
    : MatrixProduct(oriented(transpose(a, b, c), a, b, c), transpose(a, b, c))
{}

MatrixProduct::MatrixProduct(const Operands& o, bool transposed)
    : table(kernels::active_kernels()), transposed(transposed), way(choose(table, o.a, o.b, o.c)),
      // The kernels that read columns in place take their addresses; a column
      // table is its own.
      a_columns(way == Way::small || way == Way::small_columns || way == Way::gemv ? addresses_needed(o.a)
                                                                                   : 0),
      b_columns(way == Way::small           ? addresses_needed(o.b)
                : way == Way::small_columns ? table.settings.small_product_limit
                                            : 0),
      c_columns(way == Way::small           ? addresses_needed(o.c)
                : way == Way::small_columns ? table.settings.small_product_limit
                                            : 0)
{
    if (way == Way::blocked)
        workspace.reset(new kernels::GemmWorkspace(table.gemm, o.c.rows, o.c.cols, o.a.cols));
}

void MatrixProduct::run(const Input& a0, const Input& b0, const Output& c0)
{
    const Operands o = oriented(transposed, a0, b0, c0);
    const Input &a = o.a, &b = o.b;
    const Output& c = o.c;
    const Index m = c.rows, n = c.cols, k = a.cols;
    switch (way) {
    case Way::no_terms:
        // An empty sum is +0.0.
        for (Index j = 0; j < n; ++j)
            for (Index i = 0; i < m; ++i)
                c(i, j) = 0.0;
        return;
    case Way::small:
        table.small_product(m, n, k, a_columns.of(a), b_columns.of(b), c_columns.of(c));
        return;
    case Way::small_columns: {
        const Index limit = table.settings.small_product_limit;
        const double* const* a_at = a_columns.of(a);
        for (Index j = 0; j < n; j += limit) {
            const Index cols = std::min(limit, n - j);
            table.small_product(m, cols, k, a_at, b_columns.of(b.columns_from(j, cols)),
                                c_columns.of(c.columns_from(j, cols)));
        }
        return;
    }
    case Way::column_dots:
        kernels::column_dots(k, n, a.data, a.col_stride, b.data, b.col_stride, c.data, c.col_stride);
        return;
    case Way::gemv:
        table.gemv(m, k, a_columns.of(a), b.column(0), c.column(0));
        return;
    case Way::blocked:
        kernels::update(*workspace, kernels::Update::assign, m, n, k, a.kernel_view(), b.kernel_view(),
                        c.kernel_view());
        return;
    }
}

} // namespace operations
} // namespace tarnvell
