// Matrix-vector and matrix-matrix products.
//
// Both loop over columns so that the innermost loop runs down contiguous storage;
// every output element still receives its terms in ascending order of the summed
// index, starting from +0.0.
#include <tarnvell/tarnvell.hpp>

#include <algorithm>

#include "frame/access.hpp"
#include "frame/failure.hpp"
#include "frame/messages.hpp"

namespace tarnvell {

using detail::Access;

Vector Matrix::operator*(const Vector& v) const
{
    if (ncol != v.size())
        failure::report(messages::matrix_vector_sizes);
    // A shorter vector limits the columns used, so nothing outside it is read.
    const int used = std::min(ncol, v.size());
    Vector y(nrow);
    double* out = Access::data(y);
    for (int j = 0; j < used; ++j) {
        const double* a = Access::column(*this, j);
        const double vj = v[j];
        for (int i = 0; i < nrow; ++i)
            out[i] = a[i] * vj + out[i];
    }
    return y;
}

Matrix Matrix::operator*(const Matrix& b) const
{
    if (ncol != b.nrow)
        failure::raise(messages::matrix_matrix_sizes);
    Matrix c(nrow, b.ncol);
    for (int j = 0; j < b.ncol; ++j) {
        const double* bj = Access::column(b, j);
        double* cj = Access::column(c, j);
        for (int k = 0; k < ncol; ++k) {
            const double* ak = Access::column(*this, k);
            const double bkj = bj[k];
            for (int i = 0; i < nrow; ++i)
                cj[i] = ak[i] * bkj + cj[i];
        }
    }
    return c;
}

} // namespace tarnvell
