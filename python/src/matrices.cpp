/*
 * Looks only at an array's last two dimensions: one function refuses matrices that are not square
 * or too large, the other gives their strides in doubles.
 */
#include "matrices.hpp"

#include <tarnvell/tarnvell.h>

#include "operands.hpp"
#include "status.hpp"

namespace tarnvell_python {

void check_square(const py::array& a, const char* function)
{
    // The dimension count is tested first, as shape(ndim - 2) needs two dimensions.
    if (a.ndim() < 2 || a.shape(a.ndim() - 2) != a.shape(a.ndim() - 1))
        raise_status(TARNVELL_NOT_SQUARE);
    check_int_size(a.shape(a.ndim() - 1), function, "a", a);
}

MatrixStrides matrix_strides(const py::array& a)
{
    return {element_stride(a, a.ndim() - 2), element_stride(a, a.ndim() - 1)};
}

} // namespace tarnvell_python
