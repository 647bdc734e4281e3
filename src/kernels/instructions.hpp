// Instruction sets beyond the target architecture's baseline: those a kernel set's
// code needs, and those a CPU runs (src/configurations/cpu.hpp), each with the
// registers the operating system must save for it.
#ifndef TARNVELL_SRC_KERNELS_INSTRUCTIONS_HPP
#define TARNVELL_SRC_KERNELS_INSTRUCTIONS_HPP

namespace tarnvell {
namespace kernels {

struct Instructions {
    bool avx2 = false;    // and AVX, with the 256-bit state
    bool avx512f = false; // with the 512-bit and mask state
};

} // namespace kernels
} // namespace tarnvell

#endif
