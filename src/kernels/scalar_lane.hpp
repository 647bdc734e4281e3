// The lane types that the loop templates (elementwise_loops.hpp,
// elimination_loops.hpp, gemv_loops.hpp, row_step_loop.hpp, small_shapes_loops.hpp)
// are instantiated with: a lane L has
//   L::type, L::width, load, store, broadcast, zero, add, sub, mul, div, any_unequal
// where add(x, y) is x + y and so on, each one rounded operation per element, and
// any_unequal(x, y) says whether some element of x is not equal to that of y (NaN
// equals nothing, 0.0 equals -0.0). Each instruction set's lanes are in its folder;
// this is the plain double, which every variant uses for its last elements.
#ifndef TARNVELL_SRC_KERNELS_SCALAR_LANE_HPP
#define TARNVELL_SRC_KERNELS_SCALAR_LANE_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {
// Internal linkage: each variant's file gets its own copy, compiled with its own
// instruction set, which the linker must not merge with another's.
namespace {

// Plain doubles, one at a time: the portable lane and every variant's last row.
struct ScalarLane {
    using type = double;
    static constexpr std::ptrdiff_t width = 1;
    static double load(const double* p) { return *p; }
    static void store(double* p, double x) { *p = x; }
    static double broadcast(double x) { return x; }
    static double zero() { return 0.0; }
    static double add(double x, double y) { return x + y; }
    static double sub(double x, double y) { return x - y; }
    static double mul(double x, double y) { return x * y; }
    static double div(double x, double y) { return x / y; }
    static bool any_unequal(double x, double y) { return x != y; }
};

} // namespace
} // namespace kernels
} // namespace tarnvell

#endif
