// The AVX-512 kernel set's own configuration, the base of every configuration
// tuned for a CPU that takes these kernels.
#ifndef TARNVELL_SRC_CONFIGURATIONS_AVX512_AVX512_HPP
#define TARNVELL_SRC_CONFIGURATIONS_AVX512_AVX512_HPP

#include "configurations/configuration.hpp"

namespace tarnvell {
namespace configurations {

Configuration avx512();

} // namespace configurations
} // namespace tarnvell

#endif
