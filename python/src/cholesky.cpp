// cholesky: the C interface's Cholesky factorization, over stacks.
#include <tarnvell/tarnvell.h>

#include <utility>
#include <vector>

#include "batches.hpp"
#include "factorizations.hpp"
#include "gil.hpp"
#include "matrices.hpp"
#include "operands.hpp"
#include "stack.hpp"

namespace tarnvell_python {

py::object cholesky(py::handle a_object, bool upper)
{
    const py::array a = operand_array(a_object, "cholesky", "a");
    check_square(a, "cholesky");
    const int n = static_cast<int>(a.shape(a.ndim() - 1));
    py::array_t<double> l = new_result(std::vector<py::ssize_t>(a.shape(), a.shape() + a.ndim()));
    if (l.size() == 0)
        return std::move(l);
    Stack stack = stack_of(a);
    stack.add(l, 2);
    MatrixStrides as = matrix_strides(a), ls = matrix_strides(l);
    // The upper factor U = L^T of a^T = U^T U: the transposes read and written in
    // place, a's upper triangle being a^T's lower one.
    if (upper) {
        std::swap(as.row, as.col);
        std::swap(ls.row, ls.col);
    }
    const double* const a_data = operand_data(a);
    double* const l_data = l.mutable_data();
    const double work = static_cast<double>(stack.count()) * n * n * n / 6;
    check(computed(work,
                   [&] {
                       return for_each_run_noting_failure(stack, [&](const Run& run, int* failed) {
                           return tarnvell_cholesky(run.count, n, n, a_data + run.offset[0], run.step[0],
                                                    as.row, as.col, l_data + run.offset[1], run.step[1],
                                                    ls.row, ls.col, failed);
                       });
                   }),
          stack);
    return std::move(l);
}

} // namespace tarnvell_python
