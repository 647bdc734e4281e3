// The one place that chooses how a product C = A B is computed. Every way gives
// each element of C its terms a(i, k) * b(k, j) in ascending k from +0.0, so the
// choice changes only the speed:
//   - orientation: when C's rows are contiguous and its columns are not, C^T =
//     B^T A^T is computed instead, reading the same memory; its element (j, i) is
//     the same products in the same order (b * a equals a * b in IEEE arithmetic);
//   - the matrix-vector kernel, for one column, the columns all contiguous, at
//     every size (it keeps small matrices' sums in registers as the small-shape
//     kernel does);
//   - the small-shape kernel, for shapes up to the configuration's limit whose
//     columns are all contiguous, read in place; for a product whose rows and
//     summed index are within two thirds of the limit and whose columns are not,
//     on blocks of columns within it, where packing would cost more than it saves;
//   - for one row, a strided product whose columns are contiguous (a matrix
//     stored by rows times a vector, so oriented): one dot product per column,
//     each column read once;
//   - the blocked driver otherwise, whose packing reads any strides.
#ifndef TARNVELL_SRC_OPERATIONS_MATRIX_PRODUCT_HPP
#define TARNVELL_SRC_OPERATIONS_MATRIX_PRODUCT_HPP

#include <memory>

#include "kernels/gemm_workspace.hpp"
#include "kernels/kernel_table.hpp"
#include "operations/column_addresses.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

class MatrixProduct {
public:
    // The way for products of a's, b's and c's shapes and strides (c: a.rows x
    // b.cols, checked by the caller). The blocked way's working storage is
    // allocated here, once for every product run with it; std::bad_alloc passes on.
    MatrixProduct(const Input& a, const Input& b, const Output& c);
    MatrixProduct(const MatrixProduct&) = delete;
    MatrixProduct& operator=(const MatrixProduct&) = delete;

    // c = a b, for operands of the shapes and strides the way was chosen for. C must
    // not overlap A or B.
    void run(const Input& a, const Input& b, const Output& c);

    // c = a b once, as a MatrixProduct of their shapes would compute it; the
    // matrix-vector kernel, which keeps nothing from one product to the next, runs
    // without building one (unless the product is computed transposed), whose views
    // and addresses cost more than the kernel at small sizes.
    static void run_once(const Input& a, const Input& b, const Output& c);

private:
    enum class Way { no_terms, small, small_columns, gemv, column_dots, blocked };
    // The three as the chosen orientation computes them.
    struct Operands {
        Input a, b;
        Output c;
    };
    static Operands oriented(bool transposed, const Input& a, const Input& b, const Output& c);
    static Way choose(const kernels::KernelTable& table, const Input& a, const Input& b, const Output& c);
    MatrixProduct(const Operands& o, bool transposed);

    const kernels::KernelTable& table;
    const bool transposed;
    const Way way;
    ColumnAddresses<const double> a_columns, b_columns;
    ColumnAddresses<double> c_columns;
    std::unique_ptr<kernels::GemmWorkspace> workspace;
};

} // namespace operations
} // namespace tarnvell

#endif
