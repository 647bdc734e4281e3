// Working storage of the blocked product update: the packing buffers of a block of
// A and a block of B, each starting on a cache line, an edge tile and a tile's
// column table. A library operation makes one, sized for the largest update it
// runs, and hands it to each of them; it lives no longer than the operation.
//
// The operation's own working doubles can come in the same allocation. One block
// per operation keeps repeated operations off fresh pages: glibc maps a large block
// and, on its release, raises its mapping and trimming thresholds to that block's
// size and twice it, so the next operation's block comes from the heap and its
// release does not trim. Several blocks raise the thresholds only to the largest,
// and their sum, released together, is trimmed and faulted in again on every call.
#ifndef TARNVELL_SRC_KERNELS_GEMM_WORKSPACE_HPP
#define TARNVELL_SRC_KERNELS_GEMM_WORKSPACE_HPP

#include <cstddef>
#include <memory>

#include "kernels/gemm.hpp"

namespace tarnvell {
namespace kernels {

class GemmWorkspace {
public:
    // Storage for updates through variant of at most m rows, n columns and k steps,
    // and own_doubles for the caller: two allocations, both released if the second
    // fails (std::bad_alloc passes on).
    GemmWorkspace(const GemmVariant& variant, std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k,
                  std::ptrdiff_t own_doubles = 0);

    const GemmVariant& variant() const { return gemm; }
    double* a_pack() const { return a_block; }      // a packed block of A
    double* b_pack() const { return b_block; }      // a packed block of B
    double* edge() const { return edge_tile; }      // one mr x nr tile
    double** tile() const { return columns.get(); } // a tile's nr column addresses
    double* own() const { return own_storage; }     // the caller's doubles, on a cache line

private:
    const GemmVariant gemm;
    std::unique_ptr<double[]> doubles;
    std::unique_ptr<double*[]> columns;
    double *a_block, *b_block, *edge_tile, *own_storage;
};

// The update with the workspace's variant; m, n and k at most the workspace's.
void update(GemmWorkspace& workspace, Update op, std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t k,
            Operand a, Operand b, Target c);

// Rows of C and the rows of A that update them.
struct RowPart {
    std::ptrdiff_t rows;
    Operand a;
    Target c;
};

// Two adding or subtracting updates with the same B, each part's rows
// c = c -/+ a * b as above, for the price of packing B's blocks once; each part at
// most the workspace's size.
void update_row_parts(GemmWorkspace& workspace, Update op, const RowPart (&parts)[2], std::ptrdiff_t n,
                      std::ptrdiff_t k, Operand b);

} // namespace kernels
} // namespace tarnvell

#endif
