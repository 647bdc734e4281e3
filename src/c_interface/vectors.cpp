// Dot product, norm and cosine of vectors.
#include <tarnvell/tarnvell.h>

#include "c_interface/status.hpp"
#include "c_interface/views.hpp"
#include "operations/vectors.hpp"

using namespace tarnvell;
using namespace tarnvell::c_interface;

// Each vector brings its own size, which lets the operation detect a mismatch and have it returned
// as TARNVELL_SIZES_DIFFER.
tarnvell_status tarnvell_dot(int x_size, const double* x, int y_size, const double* y, double* result)
{
    return status_of(operations::dot(vector(x_size, x), vector(y_size, y), result));
}

tarnvell_status tarnvell_norm(int size, const double* x, double* result)
{
    return status_of(operations::norm(vector(size, x), result));
}

// As for the dot product, the two sizes travel separately; the value goes through result, leaving
// the return value for the status.
tarnvell_status tarnvell_cosine(int x_size, const double* x, int y_size, const double* y, double* result)
{
    return status_of(operations::cosine(vector(x_size, x), vector(y_size, y), result));
}

// One n serves both vectors, so their lengths cannot differ. Strides count elements: row r of a
// packed column-major matrix with 4 rows starts at element r and has stride 4.
tarnvell_status tarnvell_dot_strided(int n, const double* x, ptrdiff_t x_stride, const double* y,
                                     ptrdiff_t y_stride, double* result)
{
    return status_of(operations::dot(vector(n, x, x_stride), vector(n, y, y_stride), result));
}

tarnvell_status tarnvell_norm_strided(int n, const double* x, ptrdiff_t x_stride, double* result)
{
    return status_of(operations::norm(vector(n, x, x_stride), result));
}

// The strides are independent, so a matrix row can be compared with a contiguous vector without
// copying either first.
tarnvell_status tarnvell_cosine_strided(int n, const double* x, ptrdiff_t x_stride, const double* y,
                                        ptrdiff_t y_stride, double* result)
{
    return status_of(operations::cosine(vector(n, x, x_stride), vector(n, y, y_stride), result));
}
