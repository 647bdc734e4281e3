// The Householder QR factorization and the products by its Q, in the order
// docs/exactness.md gives, computed on strips of columns by one variant of the
// Householder kernels (kernels/householder.hpp). Every variant gives the same bits.
//
// The factorization goes strip by strip from the left: a strip of columns copied
// out of the operand receives the reflectors of the columns left of it, one pass
// over its rows each (a pass applies one reflector and takes the dots of the next
// one on the rows it has just updated; a pair of passes stores the strip once),
// then makes its own reflectors, a lane of columns at a time: each lane's one after
// another within the lane, then passed over the strip's columns right of it. The
// strip is then copied into the result. A product by Q or Q^T passes the
// reflectors over strips of the other matrix's columns in the same way.
#ifndef TARNVELL_SRC_OPERATIONS_QR_HOUSEHOLDER_HPP
#define TARNVELL_SRC_OPERATIONS_QR_HOUSEHOLDER_HPP

#include <vector>

#include "kernels/householder.hpp"
#include "operations/views.hpp"

namespace tarnvell {
namespace operations {
namespace qr {

// The 2-norm of x[i * stride] for i from 0 to n - 1, scaled by the largest
// magnitude so that it neither overflows nor underflows where it is representable;
// a NaN among them gives NaN.
double norm2(const double* x, Index n, Index stride);

// The strip of one height that the operations below work in, and its kernels.
class Strips {
public:
    Strips(const kernels::HouseholderKernels& kernels, Index rows);

    // w (m x n) = the compact factorization of a (m x n, m = rows): R on and above
    // the diagonal, the reflectors' vectors below it; tau (min(m, n)) their
    // factors. w may be a itself.
    void factor(const Input& a, const Output& w, const OutputVector& tau);

    // c = Q c, or Q^T c when transpose, for the factorization in w and tau (as
    // factor writes them); c has rows rows.
    void multiply(const Input& w, const InputVector& tau, bool transpose, const Output& c);

    // x (n x k) = the first n rows of Q^T b and, when residuals has elements, the
    // sum of squares of the other rows of each column, rows n to m - 1 ascending,
    // from +0.0; b has rows rows.
    void transpose_multiply_into(const Input& w, const InputVector& tau, const Input& b, const Output& x,
                                 const OutputVector& residuals);

private:
    double* element(Index i, Index c) { return strip + i * kernels.width + c; }
    // The strip of columns j to j + count - 1 of a, count <= width, the rest zero.
    void load(const Input& a, Index j, Index count);
    // Rows 0 to first_rows - 1 of the strip's first count columns into columns j to
    // j + count - 1 of a.
    void store(const Output& a, Index j, Index count, Index first_rows);
    // Passes reflectors first, first + step, ... (count of them, reflector k's
    // vector reflector_at(k), its factor tau[k]) over the strip's columns from
    // column on.
    template <class Reflectors>
    void reflect(const Reflectors& reflector_at, const InputVector& tau, Index first, Index step, Index count,
                 Index column);
    // Makes reflector k from strip column c and applies it to columns c + 1 to
    // end - 1, one after another.
    double make_reflector(Index k, Index c, Index end);

    kernels::HouseholderKernels kernels;
    Index rows;
    std::vector<double> storage;
    // The strip's first row, at the first 64-byte boundary of storage, so that the
    // rows lie on whole cache lines: on AMD Zen 3 the passes ran 10% faster than
    // from the allocator's 16-byte boundaries.
    double* strip;
    // A reflector's column below its diagonal, while it is made.
    std::vector<double> column;
};

} // namespace qr
} // namespace operations
} // namespace tarnvell

#endif
