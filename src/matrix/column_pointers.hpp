// A matrix's column addresses as a plain table, for kernels::View's column form.
#ifndef TARNVELL_SRC_MATRIX_COLUMN_POINTERS_HPP
#define TARNVELL_SRC_MATRIX_COLUMN_POINTERS_HPP

#include <tarnvell/tarnvell.hpp>

#include <vector>

#include "frame/access.hpp"

namespace tarnvell {
namespace detail {

inline std::vector<double*> column_pointers(Matrix& m)
{
    std::vector<double*> table(static_cast<std::size_t>(m.cols()));
    for (int j = 0; j < m.cols(); ++j)
        table[static_cast<std::size_t>(j)] = Access::column(m, j);
    return table;
}

inline std::vector<const double*> column_pointers(const Matrix& m)
{
    std::vector<const double*> table(static_cast<std::size_t>(m.cols()));
    for (int j = 0; j < m.cols(); ++j)
        table[static_cast<std::size_t>(j)] = Access::column(m, j);
    return table;
}

} // namespace detail
} // namespace tarnvell

#endif
