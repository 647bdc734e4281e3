// The one place that chooses how a square matrix is inverted. Every way gives
// each element the literal Gauss-Jordan elimination's operations (inversion/), so
// the choice changes only the speed:
//   - the rows way, up to the configuration's limit, reading the operand in any
//     layout into its own table;
//   - the blocked way above it, on contiguous columns: the operand's own or a
//     column-major copy, and the result's own, a dense row-major result's memory
//     read by columns and transposed in place at the end, or a column-major one
//     copied into it at the end; where it meets a non-finite pivot or multiplier it
//     starts again the literal way.
#ifndef TARNVELL_SRC_OPERATIONS_MATRIX_INVERSION_HPP
#define TARNVELL_SRC_OPERATIONS_MATRIX_INVERSION_HPP

#include <memory>
#include <vector>

#include "kernels/gemm_workspace.hpp"
#include "kernels/kernel_table.hpp"
#include "operations/column_addresses.hpp"
#include "operations/outcome.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

class MatrixInversion {
public:
    // The way for inverting matrices of a's shape and layout into results of r's
    // (both n x n, checked by the caller; r's data may be null). Above the rows
    // way's limit its working storage is one allocation made here, with room for
    // extra_doubles of the caller's at extra(); std::bad_alloc passes on.
    MatrixInversion(const Input& a, const Output& r, Index extra_doubles = 0);
    MatrixInversion(const MatrixInversion&) = delete;
    MatrixInversion& operator=(const MatrixInversion&) = delete;

    // r = the inverse of a: Outcome::ok, or Outcome::singular at the first pivot
    // that is exactly 0.0, r then holding no inverse. r must not overlap a.
    // With arrangement (n ints) and r a column table, whose owner can reorder its
    // columns for free: column c of the inverse is left in r's column
    // arrangement[c], for the owner to move; without, r's columns are in order.
    Outcome run(const Input& a, const Output& r, int* arrangement = nullptr);

    // Whether the rows way runs, which takes no working storage.
    bool rows_way() const { return by_rows; }
    // The caller's extra doubles, on a cache line; null in the rows way.
    double* extra() const { return extra_doubles; }

private:
    Outcome run_blocked(const Input& a, const Output& r, int* arrangement);
    // Puts the columns of x in order: column c becomes the one at placement[c].
    void arrange(double* const* x);

    const kernels::KernelTable& table;
    const Index n;
    const bool by_rows;
    bool copy_operand = false, copy_result = false;
    // A dense row-major result: the inverse is computed by columns in its own
    // memory, then transposed there, with no copy.
    bool transpose_result = false;
    std::unique_ptr<kernels::GemmWorkspace> workspace; // the blocked way's, then the copies,
                                                       // a spare column and the extra doubles
    double *operand_copy = nullptr, *result_copy = nullptr, *spare = nullptr, *extra_doubles = nullptr;
    std::vector<int> placement;
    ColumnAddresses<const double> operand_columns;
    ColumnAddresses<double> result_columns;
};

} // namespace operations
} // namespace tarnvell

#endif
