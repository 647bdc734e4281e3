// The AVX2 kernel set's own configuration, the base of every configuration tuned
// for a CPU that takes these kernels.
#ifndef TARNVELL_SRC_CONFIGURATIONS_AVX2_AVX2_HPP
#define TARNVELL_SRC_CONFIGURATIONS_AVX2_AVX2_HPP

#include "configurations/configuration.hpp"

namespace tarnvell {
namespace configurations {

Configuration avx2();

} // namespace configurations
} // namespace tarnvell

#endif
