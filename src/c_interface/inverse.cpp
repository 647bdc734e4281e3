// Inverses, one matrix or many of one size.
#include <tarnvell/tarnvell.h>

#include <cstddef>
#include <vector>

#include "c_interface/guard.hpp"
#include "matrix/inverse_into.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

namespace {

// The inverses of count n x n matrices laid one after another, each read and written
// by the library straight from a into result, without a Matrix of their own.
void invert_each(int count, int n, const double* a, double* result)
{
    const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(n) * n;
    std::vector<const double*> operand(static_cast<std::size_t>(n));
    std::vector<double*> columns(static_cast<std::size_t>(n));
    for (int k = 0; k < count; ++k) {
        for (int j = 0; j < n; ++j) {
            operand[static_cast<std::size_t>(j)] = a + k * size + static_cast<std::ptrdiff_t>(j) * n;
            columns[static_cast<std::size_t>(j)] = result + k * size + static_cast<std::ptrdiff_t>(j) * n;
        }
        detail::invert_into(n, n, operand.data(), columns.data(), 1);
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
