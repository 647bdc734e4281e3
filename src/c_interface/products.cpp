// Matrix-matrix and matrix-vector products.
#include <tarnvell/tarnvell.h>

#include "c_interface/arrays.hpp"
#include "c_interface/guard.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

tarnvell_status tarnvell_multiply(int a_rows, int a_cols, const double* a, int b_rows, int b_cols,
                                  const double* b, double* result)
{
    if (!fits({a_rows, a_cols}) || !fits({b_rows, b_cols}) || !fits({a_rows, b_cols}))
        return TARNVELL_SIZE_OUT_OF_RANGE;
    if (a_cols != b_rows)
        return TARNVELL_SIZES_DIFFER;
    return guarded([&] { store(matrix_of(a_rows, a_cols, a) * matrix_of(b_rows, b_cols, b), result); });
}

tarnvell_status tarnvell_multiply_vector(int a_rows, int a_cols, const double* a, int x_size, const double* x,
                                         double* result)
{
    if (!fits({a_rows, a_cols}) || !fits({x_size}))
        return TARNVELL_SIZE_OUT_OF_RANGE;
    if (a_cols != x_size)
        return TARNVELL_SIZES_DIFFER;
    return guarded([&] { store(matrix_of(a_rows, a_cols, a) * vector_of(x_size, x), result); });
}
