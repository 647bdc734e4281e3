#include "operations/triangular_solve.hpp"

namespace tarnvell {
namespace operations {

// Each solve runs column by column of the factor (the axpy form): element i of x
// receives the term of column j when x(j, c) is final, so the j order of every
// element's subtractions is the order the columns are visited in.

void solve_unit_lower(const Input& l, const Output& x)
{
    const Index n = l.rows;
    for (Index c = 0; c < x.cols; ++c)
        for (Index j = 0; j < n; ++j) {
            const double xj = x(j, c);
            for (Index i = j + 1; i < n; ++i)
                x(i, c) = x(i, c) - l(i, j) * xj;
        }
}

void solve_lower(const Input& l, const Output& x)
{
    const Index n = l.rows;
    for (Index c = 0; c < x.cols; ++c)
        for (Index j = 0; j < n; ++j) {
            const double xj = x(j, c) / l(j, j);
            x(j, c) = xj;
            for (Index i = j + 1; i < n; ++i)
                x(i, c) = x(i, c) - l(i, j) * xj;
        }
}

void solve_upper(const Input& u, const Output& x)
{
    const Index n = u.rows;
    for (Index c = 0; c < x.cols; ++c)
        for (Index j = n - 1; j >= 0; --j) {
            const double xj = x(j, c) / u(j, j);
            x(j, c) = xj;
            for (Index i = 0; i < j; ++i)
                x(i, c) = x(i, c) - u(i, j) * xj;
        }
}

void solve_lower_transposed(const Input& l, const Output& x)
{
    const Index n = l.rows;
    for (Index c = 0; c < x.cols; ++c)
        for (Index j = n - 1; j >= 0; --j) {
            const double xj = x(j, c) / l(j, j);
            x(j, c) = xj;
            for (Index i = 0; i < j; ++i)
                x(i, c) = x(i, c) - l(j, i) * xj;
        }
}

} // namespace operations
} // namespace tarnvell
