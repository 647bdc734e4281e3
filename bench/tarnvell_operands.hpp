// The library's operands built from the shared value sequences.
#ifndef TARNVELL_BENCH_TARNVELL_OPERANDS_HPP
#define TARNVELL_BENCH_TARNVELL_OPERANDS_HPP

#include <tarnvell/tarnvell.hpp>

#include "cases.hpp"

namespace bench {

// Fills m from a sequence laid out by columns, so m(i, j) is v[j * rows + i]; with 3 rows, m(2, 1)
// is v[5]. Changing this order would give the library different matrices from its peers.
inline tarnvell::Matrix matrix(int rows, int cols, std::uint64_t seed)
{
    const std::vector<double> v =
        values(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), seed);
    tarnvell::Matrix m(rows, cols);
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i)
            m(i, j) =
                v[static_cast<std::size_t>(j) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(i)];
    return m;
}

// Element i is the i-th value of the sequence, as in the peers' vectors.
inline tarnvell::Vector vector(int n, std::uint64_t seed)
{
    const std::vector<double> v = values(static_cast<std::size_t>(n), seed);
    tarnvell::Vector out(n);
    for (int i = 0; i < n; ++i)
        out[i] = v[static_cast<std::size_t>(i)];
    return out;
}

} // namespace bench

#endif
