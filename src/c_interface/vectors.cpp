// Dot product, norm and cosine of vectors.
#include <tarnvell/tarnvell.h>

#include "c_interface/arrays.hpp"
#include "c_interface/guard.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

tarnvell_status tarnvell_dot(int x_size, const double* x, int y_size, const double* y, double* result)
{
    if (!fits({x_size}) || !fits({y_size}))
        return TARNVELL_SIZE_OUT_OF_RANGE;
    if (x_size != y_size)
        return TARNVELL_SIZES_DIFFER;
    return guarded([&] { *result = vector_of(x_size, x) * vector_of(y_size, y); });
}

tarnvell_status tarnvell_norm(int size, const double* x, double* result)
{
    if (!fits({size}))
        return TARNVELL_SIZE_OUT_OF_RANGE;
    return guarded([&] { *result = vector_of(size, x).norma(); });
}

tarnvell_status tarnvell_cosine(int x_size, const double* x, int y_size, const double* y, double* result)
{
    if (!fits({x_size}) || !fits({y_size}))
        return TARNVELL_SIZE_OUT_OF_RANGE;
    if (x_size != y_size)
        return TARNVELL_SIZES_DIFFER;
    return guarded([&] { *result = V_cos(vector_of(x_size, x), vector_of(y_size, y)); });
}
