// Inversion and linear systems on the cases whose results are known, the pivot
// rule made visible, and the inverse's defining property.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/bits.hpp"
#include "support/build.hpp"
#include "support/convert.hpp"
#include "support/generate.hpp"
#include "support/reference.hpp"

using support::identity;
using support::matrix_of;
using support::same_bits_as;
using support::to_reference;
using support::vector_of;
using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;

namespace {

// Largest |x(i, j) - y(i, j)|.
double distance(const Matrix& x, const Matrix& y)
{
    double d = 0.0;
    for (int j = 0; j < x.cols(); ++j)
        for (int i = 0; i < x.rows(); ++i)
            d = std::fmax(d, std::fabs(x(i, j) - y(i, j)));
    return d;
}

TEST(Inverse, KnownInverses)
{
    for (int n : {0, 1, 2, 5}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(same_bits_as(~identity(n), to_reference(identity(n))));
    }
    const Matrix swap = matrix_of({{0, 1}, {1, 0}});
    EXPECT_TRUE(same_bits_as(~swap, to_reference(swap))) << "a row swap at step 0, its own inverse";

    const Matrix a = matrix_of({{4, 7}, {2, 6}});
    EXPECT_LT(distance(~a, matrix_of({{0.6, -0.7}, {-0.2, 0.4}})), 1e-15);
}

TEST(Inverse, OperandUnchangedAfterSuccess)
{
    const Matrix a = matrix_of({{4, 7, -0.0}, {2, 6, 1}, {0.5, 0, 3}});
    const Matrix before = a;
    const Matrix inverse = ~a;
    EXPECT_TRUE(same_bits_as(a, to_reference(before)));
    EXPECT_GT(distance(inverse, before), 0.0);
}

// The largest absolute value in column 0 is -3 in row 1: no other pivot rule
// (no pivoting, first non-zero, signed maximum, latest on ties) gives these bits.
TEST(Inverse, PivotIsTheLargestAbsoluteValue)
{
    const Matrix a = matrix_of({{1, 0.6, -0.2}, {-3, -0.3, 2.9}, {2, -0.3, -0.2}});
    EXPECT_TRUE(same_bits_as(~a, reference::inverse(to_reference(a)).value));
    EXPECT_NEAR((~a)(2, 0), 0.4, 1e-15);
}

// 3 and -3 tie, so row 0 stays the pivot and step 1 meets an exact zero; taking
// row 1 instead would leave a tiny non-zero pivot and a huge "inverse".
TEST(Inverse, TiedPivotKeepsTheEarliestRow)
{
    const double x = 0.9;
    const Matrix a = matrix_of({{3, x}, {-3, -(x / 3 * 3)}});
    ASSERT_NE(x / 3 * 3, x);
    try {
        static_cast<void>(~a);
        ADD_FAILURE() << "no zero pivot";
    } catch (const char* message) {
        EXPECT_STREQ(message, "Division the line by zero");
    }
}

// A * inv(A) and inv(A) * A are close to I, and inv(inv(A)) to A, for diagonally
// dominant A.
TEST(Inverse, ProductWithTheInverseIsCloseToIdentity)
{
    support::Generator gen(11);
    for (int n : {1, 2, 3, 7, 16, 33}) {
        SCOPED_TRACE(n);
        reference::Mat m = gen.mat(n, n, support::Values::random);
        for (int i = 0; i < n; ++i)
            m.at(i, i) += n;
        const Matrix a = support::to_library(m);
        const Matrix inverse = ~a;
        EXPECT_LT(distance(a * inverse, identity(n)), 1e-13);
        EXPECT_LT(distance(inverse * a, identity(n)), 1e-13);
        EXPECT_LT(distance(~inverse, a), 1e-12 * n);
    }
}

TEST(SystemEq, KnownSolutions)
{
    const SystemEq general(matrix_of({{2, 1}, {1, 3}}), vector_of({3, 5}));
    const Vector x = general.SolveSystem();
    ASSERT_EQ(x.size(), 2);
    EXPECT_NEAR(x[0], 0.8, 1e-15);
    EXPECT_NEAR(x[1], 1.4, 1e-15);

    const SystemEq swapped(matrix_of({{0, 1}, {1, 0}}), vector_of({4, 9}));
    EXPECT_TRUE(same_bits_as(swapped.SolveSystem(), reference::Vec{9, 4}));

    const SystemEq empty(Matrix(0, 0), Vector(0));
    EXPECT_EQ(empty.SolveSystem().size(), 0);
}

TEST(SystemEq, HoldsIndependentCopiesOfItsParts)
{
    Matrix a = matrix_of({{2, 1}, {1, 3}});
    Vector b = vector_of({3, 5});
    SystemEq system(a, b);
    EXPECT_LT(static_cast<void*>(&system.coefficients), static_cast<void*>(&system.rightSide))
        << "the coefficient matrix comes first";
    a(0, 0) = 100;
    b[0] = 100;
    EXPECT_EQ(system.coefficients(0, 0), 2.0);
    EXPECT_EQ(system.rightSide[0], 3.0);

    system.coefficients = matrix_of({{0, 1}, {1, 0}});
    system.rightSide = vector_of({4, 9});
    EXPECT_TRUE(same_bits_as(system.SolveSystem(), reference::Vec{9, 4}));
}

} // namespace
