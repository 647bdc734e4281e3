// Inversion by Gauss-Jordan elimination with partial pivoting: the operations
// layer's, into the result's own columns, which it may leave out of order for the
// result's table to put in place without moving them.
#include <tarnvell/tarnvell.hpp>

#include <array>
#include <cstddef>
#include <memory>

#include "frame/access.hpp"
#include "frame/failure.hpp"
#include "frame/messages.hpp"
#include "frame/outcomes.hpp"
#include "matrix/column_pointers.hpp"
#include "matrix/column_table.hpp"
#include "operations/inverse.hpp"

namespace tarnvell {

using detail::Access;

namespace {

// Room for n ints, inside the object for small n.
class Arrangement {
public:
    explicit Arrangement(int n) : heap(n > inline_size ? new int[static_cast<std::size_t>(n)] : nullptr) {}
    int* data() { return heap ? heap.get() : local.data(); }

private:
    static constexpr int inline_size = 64;
    std::array<int, inline_size> local;
    std::unique_ptr<int[]> heap;
};

// Reorders the columns so that column c becomes the one at placement[c], following
// each cycle of the permutation; placement is left marked (every entry negative).
void put_in_place(Vector** columns, int* placement, int n)
{
    for (int start = 0; start < n; ++start) {
        if (placement[start] < 0)
            continue;
        Vector* const first = columns[start];
        int c = start;
        for (;;) {
            const int from = placement[c];
            placement[c] = -1;
            if (from == start) {
                columns[c] = first;
                break;
            }
            columns[c] = columns[from];
            c = from;
        }
    }
}

} // namespace

Matrix Matrix::operator~() const
{
    if (nrow != ncol)
        failure::raise(messages::rectangle_inversion);
    // Every way writes each element of the result before reading it.
    Matrix r = detail::uninitialized_matrix(nrow, nrow);
    const detail::ColumnPointers<const double> operand(*this);
    const detail::ColumnPointers<double> result(r);
    Arrangement arrangement(nrow);
    failure::raise_unless_ok(operations::invert_arranged(operations::Input::table(nrow, nrow, operand.data()),
                                                         operations::Output::table(nrow, nrow, result.data()),
                                                         arrangement.data()));
    put_in_place(Access::table(r), arrangement.data(), nrow);
    return r;
}

} // namespace tarnvell
