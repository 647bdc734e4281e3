// inv and solve_by_inverse: the C interface's batched inverses and solutions, over
// stacks.
#include <tarnvell/tarnvell.h>

#include <vector>

#include "functions.hpp"
#include "gil.hpp"
#include "matrices.hpp"
#include "operands.hpp"
#include "result.hpp"
#include "stack.hpp"
#include "status.hpp"
#include "systems.hpp"

namespace tarnvell_python {

// Returns the inverses in an array of a's shape. Shape errors and an `out` that does not suit are
// dealt with before any pointer is taken, and the library writes straight into the result's
// storage.
py::object inv(py::handle a_object, py::handle out)
{
    const py::array a = operand_array(a_object, "inv", "a");
    check_square(a, "inv");
    // check_square has refused a size beyond int, so the cast keeps the value.
    const int n = static_cast<int>(a.shape(a.ndim() - 1));
    Result result(out, std::vector<py::ssize_t>(a.shape(), a.shape() + a.ndim()), "inv", {&a});
    const py::array_t<double>& r = result.array();
    // Either n is 0 or the stack holds no matrices; there is nothing to compute, but the result
    // still goes through finish().
    if (r.size() == 0)
        return result.finish();
    Stack stack = stack_of(a);
    // r becomes operand 1 after a's 0, the indices that offset and step take below; the 2 counts
    // its matrix dimensions.
    stack.add(r, 2);
    const MatrixStrides as = matrix_strides(a), rs = matrix_strides(r);
    // Pointers and strides are read out here because the lambda may run with the GIL released and
    // must touch no Python object.
    const double* const a_data = operand_data(a);
    double* const r_data = result.data();
    // The cast comes first so that the whole product is computed in double and not in int. One 32
    // x 32 matrix gives 32768, which releases the GIL; one 31 x 31 gives 29791, which keeps it.
    const double work = static_cast<double>(stack.count()) * n * n * n;
    check(computed(work, [&] {
        return for_each_run(stack, [&](const Run& run) {
            return tarnvell_inverse_many_strided(run.count, n, a_data + run.offset[0], run.step[0], as.row,
                                                 as.col, r_data + run.offset[1], run.step[1], rs.row, rs.col,
                                                 nullptr);
        });
    }));
    return result.finish();
}

py::object solve_by_inverse(py::handle a_object, py::handle b_object, py::handle out)
{
    const py::array a = operand_array(a_object, "solve_by_inverse", "a");
    const py::array b = operand_array(b_object, "solve_by_inverse", "b");
    Systems s = systems(a, b, "solve_by_inverse");
    Result result(out, s.x_shape, "solve_by_inverse", {&a, &b});
    if (result.array().size() == 0)
        return result.finish();
    // x joins the stack as operand 2, after a and b, so this must come before the runs that read
    // offset[2] and step[2].
    s.add_result(result.array());
    const double *const a_data = operand_data(a), *const b_data = operand_data(b);
    double* const x_data = result.data();
    // Counts n^3 for an inverse and n^2 k for applying it to k right sides: n = 10 and k = 2 give
    // 100 * 12 = 1200 a matrix.
    const double work = static_cast<double>(s.stack.count()) * s.n * s.n * (s.n + s.k);
    check(computed(work, [&] {
        return for_each_run(s.stack, [&](const Run& run) {
            return tarnvell_solve_many_strided(run.count, s.n, s.k, a_data + run.offset[0], run.step[0],
                                               s.a.row, s.a.col, b_data + run.offset[1], run.step[1], s.b.row,
                                               s.b.col, x_data + run.offset[2], run.step[2], s.x.row, s.x.col,
                                               nullptr);
        });
    }));
    return result.finish();
}

} // namespace tarnvell_python
