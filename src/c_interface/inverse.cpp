// Inverses, one matrix or many of one size.
#include <tarnvell/tarnvell.h>

#include <cstddef>

#include "c_interface/arrays.hpp"
#include "c_interface/guard.hpp"
#include "matrix/column_table.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

namespace {

// The inverses of count n x n matrices laid one after another. One operand matrix
// serves them all, saving its 2 n + 1 allocations per matrix.
void invert_each(int count, int n, const double* a, double* result)
{
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(n) * n;
    Matrix operand = detail::uninitialized_matrix(n, n);
    for (int k = 0; k < count; ++k) {
        load(operand, a + k * size);
        store(~operand, result + k * size);
    }
}

} // namespace

tarnvell_status tarnvell_inverse(int rows, int cols, const double* a, double* result)
{
    if (!fits({rows, cols}))
        return TARNVELL_SIZE_OUT_OF_RANGE;
    if (rows != cols)
        return TARNVELL_NOT_SQUARE;
    return guarded([&] { invert_each(1, rows, a, result); });
}

tarnvell_status tarnvell_inverse_many(int count, int n, const double* a, double* result)
{
    if (!fits({count, n, n}))
        return TARNVELL_SIZE_OUT_OF_RANGE;
    return guarded([&] { invert_each(count, n, a, result); });
}
