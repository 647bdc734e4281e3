// Triangular solves in place, x (n x k) overwritten by the solution, each column
// on its own. For every element, the subtractions run over the triangle's columns
// in the order named, each `x(i, c) - t(i, j) * x(j, c)` rounded on its own, and
// the division by the diagonal (where there is one) comes after them. They read
// only the triangle named; the factor must not overlap x. O(n^2 k).
//
// With many right sides the rows split in halves, recursively: the half solved
// first gives the other half its terms by one product subtract (through views
// that run j downwards where the order descends), then the other half is solved;
// every element receives the same terms in the same order.
#ifndef TARNVELL_SRC_OPERATIONS_TRIANGULAR_SOLVE_HPP
#define TARNVELL_SRC_OPERATIONS_TRIANGULAR_SOLVE_HPP

#include <memory>

#include "kernels/gemm_workspace.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {

// l x = b for l's strictly lower triangle with a unit diagonal: j ascending.
void solve_unit_lower(const Input& l, const Output& x);

// l x = b for l's lower triangle: j ascending, then x(i, c) / l(i, i).
void solve_lower(const Input& l, const Output& x);

// u x = b for u's upper triangle: j descending from n - 1, then x(i, c) / u(i, i).
void solve_upper(const Input& u, const Output& x);

// l^T x = b for l's lower triangle, l^T(i, j) = l(j, i): j descending from n - 1,
// then x(i, c) / l(i, i).
void solve_lower_transposed(const Input& l, const Output& x);

// The same solves with their working storage made once, here, for factors of up
// to n rows and up to k right sides: for a caller that solves several times, or
// that must have its storage before it writes anything. None is made where the
// solves run unblocked (few right sides, or few rows); std::bad_alloc passes on.
class TriangularSolves {
public:
    TriangularSolves(Index n, Index k);

    void unit_lower(const Input& l, const Output& x);
    void lower(const Input& l, const Output& x);
    void upper(const Input& u, const Output& x);
    void lower_transposed(const Input& l, const Output& x);

private:
    enum class Form { unit_lower, lower, upper, lower_transposed };
    void solve(Form form, const Input& t, const Output& x);
    void solve_rows(Form form, const Input& t, const Output& x, Index r0, Index r1);

    std::unique_ptr<kernels::GemmWorkspace> workspace;
};

} // namespace operations
} // namespace tarnvell

#endif
