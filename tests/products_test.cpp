// Matrix-vector and matrix-matrix products on the cases whose results are known.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include "support/bits.hpp"
#include "support/build.hpp"
#include "support/convert.hpp"

using support::identity;
using support::matrix_of;
using support::same_bits_as;
using support::to_reference;
using support::vector_of;
using tarnvell::Matrix;
using tarnvell::Vector;

namespace {

// With a vector of ones each element of the product is a row sum: 1 + 2 + 3 = 6 and 4 + 5 + 6 =
// 15.
TEST(Products, MatrixTimesVector)
{
    const Matrix a = matrix_of({{1, 2, 3}, {4, 5, 6}});
    const Vector v = vector_of({1, 1, 1});
    EXPECT_TRUE(same_bits_as(a * v, reference::Vec{6, 15}));
    // The operands are compared again after the product, so a kernel that wrote into its inputs
    // would fail here.
    EXPECT_TRUE(same_bits_as(a, to_reference(matrix_of({{1, 2, 3}, {4, 5, 6}}))));
    EXPECT_TRUE(same_bits_as(v, reference::Vec{1, 1, 1}));
}

TEST(Products, MatrixTimesMatrix)
{
    const Matrix a = matrix_of({{1, 2, 3}, {4, 5, 6}});
    const Matrix b = matrix_of({{7, 8}, {9, 10}, {11, 12}});
    // The first element is 1*7 + 2*9 + 3*11 = 58; in the other order it is 7*1 + 8*4 = 39 and the
    // shape is 3x3.
    EXPECT_TRUE(same_bits_as(a * b, to_reference(matrix_of({{58, 64}, {139, 154}}))));
    EXPECT_TRUE(same_bits_as(b * a, to_reference(matrix_of({{39, 54, 69}, {49, 68, 87}, {59, 82, 105}}))));
    EXPECT_TRUE(same_bits_as(a, to_reference(matrix_of({{1, 2, 3}, {4, 5, 6}}))));
    EXPECT_TRUE(same_bits_as(b, to_reference(matrix_of({{7, 8}, {9, 10}, {11, 12}}))));
}

TEST(Products, IdentityGivesAnEqualCopy)
{
    const Matrix a = matrix_of({{1.5, -2, 0.25}, {4, 1e300, -0.0}});
    const reference::Mat want = to_reference(a);
    // The last element, -0.0, comes back as +0.0 because sums start from +0.0, so the products are
    // compared by value; a bitwise comparison would fail on it.
    EXPECT_EQ(a * identity(3) == a, 1);
    EXPECT_EQ(identity(2) * a == a, 1);
    EXPECT_EQ(identity(3) * vector_of({1, -2, 3}) == vector_of({1, -2, 3}), 1);
    EXPECT_TRUE(same_bits_as(a, want));
}

// An inner dimension of 0 leaves sums without terms: 2x0 times 0x3 must be a 2x3 matrix of +0.0,
// while an outer 0 gives a result without elements.
TEST(Products, EmptyShapes)
{
    struct Case {
        int m, k, n;
    };
    const Case cases[] = {{0, 3, 2}, {2, 0, 3}, {3, 2, 0}, {0, 0, 0}, {0, 0, 4}, {4, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m) + "x" + std::to_string(c.k) + " * " + std::to_string(c.k) + "x" +
                     std::to_string(c.n));
        EXPECT_TRUE(same_bits_as(Matrix(c.m, c.k) * Matrix(c.k, c.n), reference::Mat(c.m, c.n)));
        EXPECT_TRUE(
            same_bits_as(Matrix(c.m, c.k) * Vector(c.k), reference::Vec(static_cast<std::size_t>(c.m), 0.0)));
    }
}

// Both products are -0.0, and -0.0 + -0.0 stays -0.0; only a sum begun at +0.0 ends as +0.0. The
// check is bitwise because == takes the two zeros as equal.
TEST(Products, SumsStartFromPositiveZero)
{
    const Matrix a = matrix_of({{-0.0, -0.0}});
    EXPECT_TRUE(same_bits_as((a * vector_of({1, 1}))[0], 0.0));
    EXPECT_TRUE(same_bits_as((a * matrix_of({{1}, {1}}))(0, 0), 0.0));
}

} // namespace
