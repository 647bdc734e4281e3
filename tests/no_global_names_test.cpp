// With TARNVELL_NO_GLOBAL_NAMES the header leaves the global namespace alone: this
// file declares the same names for its own things and still compiles, and the
// stream operators are found through the arguments' namespace.
#define TARNVELL_NO_GLOBAL_NAMES
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <sstream>

struct Vector {
    int own;
};
struct Matrix {
    int own;
};
struct SystemEq {
    int own;
};
const int V_cos = 7;

namespace {

TEST(NoGlobalNames, GlobalNamesStayTheCallers)
{
    const ::Vector mine{1};
    EXPECT_EQ(mine.own + ::V_cos, 8);
    EXPECT_EQ(sizeof(::Matrix) + sizeof(::SystemEq), 2 * sizeof(int));
}

TEST(NoGlobalNames, StreamOperatorsFoundByArgumentDependentLookup)
{
    tarnvell::Vector v(1);
    tarnvell::Matrix m(1, 1);
    std::istringstream in("4 5");
    in >> v >> m;
    std::ostringstream out;
    out << v << m;
    EXPECT_EQ(out.str(), "4\n 5\n");
}

} // namespace
