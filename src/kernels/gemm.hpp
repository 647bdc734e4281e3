// Blocked matrix product update, shared by the matrix product and the inversion.
//
//   update(variant, op, m, n, k, a, b, c): for every 0 <= i < m, 0 <= j < n and k ascending,
//     Update::add       c(i, j) = a(i, k) * b(k, j) + c(i, j)
//     Update::subtract  c(i, j) = c(i, j) - a(i, k) * b(k, j)
//   each multiply and each add or subtract rounded on its own, starting from C's
//   current values; and
//     Update::assign    as add, starting from +0.0 instead: the plain dot-product
//                       order of a product, without reading C's previous values.
// Speed comes only from updating many elements of C at once; one element's terms
// are never reordered. C must not overlap A or B. The extra memory is two packing
// buffers bounded by the variant's blocks, from a workspace that an operation
// making several updates reuses (gemm_workspace.hpp) or made by the call.
#ifndef TARNVELL_SRC_KERNELS_GEMM_HPP
#define TARNVELL_SRC_KERNELS_GEMM_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {

enum class Update { add, subtract, assign };

// A block of doubles, read (T = const double) or written (T = double), in one of
// two forms:
//   column table: element (i, j) is columns[j][row0 + i]   (Matrix storage)
//   strided:      element (i, j) is data[i * row_stride + j * col_stride]
template <class T> struct View {
    T* const* columns = nullptr;
    std::ptrdiff_t row0 = 0;
    T* data = nullptr;
    std::ptrdiff_t row_stride = 0;
    std::ptrdiff_t col_stride = 0;

    static View table(T* const* columns, std::ptrdiff_t row0 = 0) { return {columns, row0, nullptr, 0, 0}; }
    static View strided(T* data, std::ptrdiff_t row_stride, std::ptrdiff_t col_stride)
    {
        return {nullptr, 0, data, row_stride, col_stride};
    }
};

// The views' accessors have internal linkage: each file gets its own copy, compiled
// with its own instruction set, which the linker must not merge with another's.
namespace {

// Address of element (0, j), and the distance from one row to the next.
template <class T> inline T* column(const View<T>& v, std::ptrdiff_t j)
{
    return v.columns ? v.columns[j] + v.row0 : v.data + j * v.col_stride;
}
template <class T> inline std::ptrdiff_t row_step(const View<T>& v) { return v.columns ? 1 : v.row_stride; }
// The view whose element (0, 0) is v's element (i, j).
template <class T> inline View<T> shifted(const View<T>& v, std::ptrdiff_t i, std::ptrdiff_t j)
{
    if (v.columns)
        return {v.columns + j, v.row0 + i, nullptr, 0, 0};
    return {nullptr, 0, v.data + i * v.row_stride + j * v.col_stride, v.row_stride, v.col_stride};
}

} // namespace

using Operand = View<const double>;
using Target = View<double>;

// Updates an mr x nr tile of C held as nr column pointers (rows contiguous) with
// kc steps of packed panels: a holds mr values per step, b holds nr values per
// step.
using MicroKernel = void (*)(std::ptrdiff_t kc, const double* a, const double* b, double* const* c);
// The same on the first rows (fewer than mr) of a tile: the other rows are neither
// read nor written.
using PartialKernel = void (*)(std::ptrdiff_t kc, const double* a, const double* b, double* const* c,
                               std::ptrdiff_t rows);

// Packs rows [0, rows) x steps [0, kc) of A into the kernel's panels of mr rows.
using PackA = void (*)(const Operand& a, std::ptrdiff_t rows, std::ptrdiff_t kc, double* out);
// Packs steps [0, kc) x columns [0, cols) of B into the kernel's panels of nr columns.
using PackB = void (*)(const Operand& b, std::ptrdiff_t kc, std::ptrdiff_t cols, double* out);

// A register tile's micro-kernels and the packing routines for its panels: code of
// one instruction set.
struct GemmTile {
    std::ptrdiff_t mr = 0, nr = 0; // rows and columns of C the tile holds
    MicroKernel add = nullptr;
    MicroKernel subtract = nullptr;
    MicroKernel assign = nullptr; // as add, from a tile of +0.0; the tile's C is written only
    PackA pack_a = nullptr;
    PackB pack_b = nullptr;
    // Tiles of fewer rows in place, where the instruction set has masked loads and
    // stores; without them (nullptr) such tiles go through a copy.
    PartialKernel partial_add = nullptr;
    PartialKernel partial_subtract = nullptr;
    PartialKernel partial_assign = nullptr;
};

// The cache blocks around the tile: a configuration's tuning.
struct GemmBlocks {
    // Rows of A per block of kc steps, a multiple of the tile's mr; an update of
    // fewer steps per block takes as many more rows as fit A's block of mc x kc.
    std::ptrdiff_t mc = 0;
    std::ptrdiff_t kc = 0; // steps of the summed index per block
    std::ptrdiff_t nc = 0; // columns of B per block, a multiple of the tile's nr
};

// A tile and its blocks: what the blocked driver runs.
struct GemmVariant {
    GemmTile tile;
    GemmBlocks blocks;
};

// The update through a variant.
void update(const GemmVariant& variant, Update op, std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k,
            Operand a, Operand b, Target c);

} // namespace kernels
} // namespace tarnvell

#endif
