// Gauss-Jordan inversion for small matrices, on W and R side by side in rows: row i
// of the working table is row i of W followed by row i of R, so every row
// operation of the elimination is one pass along contiguous memory, and the whole
// table is one block that stays in cache: inside the object for the smallest
// matrices, which then take no allocation for it, else one allocation.
//
// Each element receives exactly the literal elimination's operations, whatever
// its value: W's columns left of a step's pivot are read by nothing but
// themselves once the step has taken its multipliers, so the steps skip them.
#ifndef TARNVELL_SRC_MATRIX_INVERSION_GAUSS_JORDAN_ROWS_HPP
#define TARNVELL_SRC_MATRIX_INVERSION_GAUSS_JORDAN_ROWS_HPP

#include <array>
#include <cstddef>
#include <memory>

#include "kernels/elimination.hpp"
#include "operations/inversion/gauss_jordan.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace inversion {

class RowInversion {
public:
    // The table for the n x n operand: W a copy of it, R the identity.
    explicit RowInversion(const operations::Input& operand);
    // The same for the operand's n columns.
    RowInversion(int n, const double* const* operand) : RowInversion(operations::Input::table(n, n, operand))
    {}
    RowInversion(const RowInversion&) = delete;
    RowInversion& operator=(const RowInversion&) = delete;

    // Every step, each through the given kernel (EliminationKernels::row_step);
    // zero_pivot at the first pivot that is exactly 0.0, otherwise inverted.
    Outcome run(decltype(kernels::EliminationKernels::row_step) row_step);

    // Element (i, j) of R, the inverse once run has inverted.
    double inverse(std::ptrdiff_t i, std::ptrdiff_t j) const { return table[i * stride + n + j]; }

    // x(i) = R(i, j) * b(j) + x(i) for j ascending over [0, used), from x(i) = +0.0.
    void multiply(const double* b, std::ptrdiff_t used, double* x) const
    {
        multiply(operations::InputVector{used, b, 1}, operations::OutputVector{n, x, 1});
    }
    // The same with b of used elements and x of n, each at its own stride.
    void multiply(const operations::InputVector& b, const operations::OutputVector& x) const;

    // The largest table kept inside the object: n <= 8, whose rows are 16 doubles.
    static constexpr std::ptrdiff_t inline_doubles = 8 * 16;

private:
    std::ptrdiff_t n, stride;
    alignas(kernels::row_alignment * sizeof(double)) std::array<double, inline_doubles> local;
    std::unique_ptr<double[]> heap;
    double* table;
};

} // namespace inversion
} // namespace tarnvell

#endif
