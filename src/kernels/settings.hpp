// A configuration's tuning besides the product's cache blocks (which travel with
// its tile, GemmVariant): the numbers that choose paths and the inversion's
// blocks. None of them changes a result, only how fast it comes.
#ifndef TARNVELL_SRC_KERNELS_SETTINGS_HPP
#define TARNVELL_SRC_KERNELS_SETTINGS_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {

struct Settings {
    // Largest m, n and k the small-shape product takes; larger products go through
    // the blocked driver, larger matrix-vector products through the gemv kernel.
    std::ptrdiff_t small_product_limit = 0;
    // Largest n inverted (and solved) the rows way; larger matrices go the blocked
    // way.
    std::ptrdiff_t rows_inversion_limit = 0;
    // Steps per block of the blocked inversion: its delayed updates are products
    // with as many steps, so the number follows the product's blocks.
    std::ptrdiff_t inversion_block_steps = 0;
};

} // namespace kernels
} // namespace tarnvell

#endif
