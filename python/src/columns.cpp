/*
 * Copies doubles between strided windows and column storage, in both directions. A matrix copy
 * moves whole columns with memcpy where the window keeps each column contiguous, and otherwise
 * works in strips of eight. A vector copy walks the window as a single column. Sizes are not
 * checked here, so the caller must pass matching ones.
 */
#include "columns.hpp"

#include <algorithm>
#include <cstring>

namespace tarnvell_python {

namespace {

// Columns taken eight at a time: a row's eight elements of a C-order window are one
// cache line, and the eight columns are filled (or read) in step, each in order.
constexpr std::ptrdiff_t strip = 8;

double* column(tarnvell::Matrix& m, std::ptrdiff_t j) { return &m(0, static_cast<int>(j)); }
const double* column(const tarnvell::Matrix& m, std::ptrdiff_t j) { return &m(0, static_cast<int>(j)); }

} // namespace

void copy_into(const MatrixView& from, tarnvell::Matrix& to)
{
    // With no rows there is no element 0 for column() to point at; zero columns need no test, as
    // the loops then do nothing.
    if (from.rows == 0)
        return;
    if (from.columns_contiguous()) {
        for (std::ptrdiff_t j = 0; j < from.cols; ++j)
            std::memcpy(column(to, j), from.data + j * from.col_step,
                        static_cast<std::size_t>(from.rows) * sizeof(double));
        return;
    }
    for (std::ptrdiff_t j0 = 0; j0 < from.cols; j0 += strip) {
        // The last strip may be narrower: 19 columns go as 8, 8 and 3.
        const std::ptrdiff_t width = std::min(strip, from.cols - j0);
        double* columns[strip];
        for (std::ptrdiff_t c = 0; c < width; ++c)
            columns[c] = column(to, j0 + c);
        for (std::ptrdiff_t i = 0; i < from.rows; ++i)
            for (std::ptrdiff_t c = 0; c < width; ++c)
                columns[c][i] = from.at(i, j0 + c);
    }
}

void copy_into(const MatrixView& from, tarnvell::Vector& to)
{
    // A 1 x n window is turned into n x 1, so one loop over rows serves both.
    const MatrixView line = from.rows == 1 ? from.transposed() : from;
    for (std::ptrdiff_t i = 0; i < line.rows; ++i)
        to[static_cast<int>(i)] = line.at(i, 0);
}

void copy_out(const tarnvell::Matrix& from, const OutputView& to)
{
    if (to.rows == 0)
        return;
    if (to.columns_contiguous()) {
        for (std::ptrdiff_t j = 0; j < to.cols; ++j)
            std::memcpy(to.data + j * to.col_step, column(from, j),
                        static_cast<std::size_t>(to.rows) * sizeof(double));
        return;
    }
    // Strips run over rows here, so each of the eight window rows is written in ascending column
    // order; 20 rows go as 8, 8 and 4.
    for (std::ptrdiff_t i0 = 0; i0 < to.rows; i0 += strip) {
        const std::ptrdiff_t height = std::min(strip, to.rows - i0);
        for (std::ptrdiff_t j = 0; j < to.cols; ++j) {
            const double* c = column(from, j) + i0;
            for (std::ptrdiff_t r = 0; r < height; ++r)
                to.put(i0 + r, j, c[r]);
        }
    }
}

void copy_out(const tarnvell::Vector& from, const OutputView& to)
{
    const OutputView line = to.rows == 1 ? to.transposed() : to;
    for (std::ptrdiff_t i = 0; i < line.rows; ++i)
        line.put(i, 0, from[static_cast<int>(i)]);
}

} // namespace tarnvell_python
