// The header's plain global names stand for the library's own classes and V_cos.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <type_traits>

static_assert(std::is_same<::Vector, tarnvell::Vector>::value, "global Vector");
static_assert(std::is_same<::Matrix, tarnvell::Matrix>::value, "global Matrix");
static_assert(std::is_same<::SystemEq, tarnvell::SystemEq>::value, "global SystemEq");

namespace {

TEST(GlobalNames, VCosIsTheLibrarysFunction)
{
    double (*global)(const tarnvell::Vector&, const tarnvell::Vector&) = &::V_cos;
    EXPECT_EQ(global, &tarnvell::V_cos);
}

} // namespace
