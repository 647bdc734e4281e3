// Vector: construction, copies and moves, in-place operations, comparisons and
// reductions, with the decisions for negative counts, shorter second vectors and
// zero norms.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "support/bits.hpp"
#include "support/build.hpp"
#include "support/convert.hpp"

using support::same_bits_as;
using support::to_reference;
using support::vector_of;
using tarnvell::Vector;

namespace {

// Unequal to everything including itself, and it spreads through sums and products, so a result
// shows when an element was used that should not have been.
const double nan = std::numeric_limits<double>::quiet_NaN();

// Member signatures: what changes nothing is const, counts construct explicitly,
// in-place operations hand back the operand.
static_assert(!std::is_default_constructible<Vector>::value, "no default constructor");
// Constructible but not convertible means that Vector v(3) compiles while Vector v = 3, or passing
// an int where a Vector is expected, does not.
static_assert(std::is_constructible<Vector, int>::value && !std::is_convertible<int, Vector>::value,
              "the count constructor is explicit");
// Standard containers depend on this: std::vector moves its elements when it grows only if the
// move cannot throw, and otherwise copies those that can be copied.
static_assert(std::is_nothrow_move_constructible<Vector>::value &&
                  std::is_nothrow_move_assignable<Vector>::value,
              "moves never throw");
// std::declval supplies a const operand without constructing one. The assertion fails to compile
// if the operator needs a modifiable operand, so it checks constness as well as the result type.
static_assert(
    std::is_same<decltype(std::declval<const Vector&>() + std::declval<const Vector&>()), Vector>::value,
    "sum of const operands");
static_assert(
    std::is_same<decltype(std::declval<const Vector&>() - std::declval<const Vector&>()), Vector>::value,
    "difference of const operands");
static_assert(
    std::is_same<decltype(std::declval<const Vector&>() == std::declval<const Vector&>()), int>::value &&
        std::is_same<decltype(std::declval<const Vector&>() != std::declval<const Vector&>()), int>::value,
    "comparisons are const and give int");
static_assert(
    std::is_same<decltype(std::declval<const Vector&>() * std::declval<const Vector&>()), double>::value &&
        std::is_same<decltype(std::declval<const Vector&>().norma()), double>::value &&
        std::is_same<decltype(std::declval<const Vector&>().size()), int>::value,
    "dot product, norma and size are const");
// Indexing a const vector gives a const reference, so its elements can be read but not assigned.
static_assert(std::is_same<decltype(std::declval<const Vector&>()[0]), const double&>::value &&
                  std::is_same<decltype(std::declval<Vector&>()[0]), double&>::value,
              "element access");
// A reference as the result means no new vector is made: the expression is the operand, already
// changed. The type on the right decides the meaning of *, a double scaling and a Vector giving
// the dot product.
static_assert(std::is_same<decltype(std::declval<Vector&>() * 2.0), Vector&>::value &&
                  std::is_same<decltype(-std::declval<Vector&>()), Vector&>::value,
              "scaling and negation work in place");

TEST(Vector, ConstructionGivesPositiveZeros)
{
    for (int n : {0, 1, 3, 17}) {
        SCOPED_TRACE(n);
        // Compared by bits because == would also accept -0.0.
        EXPECT_TRUE(same_bits_as(Vector(n), reference::Vec(static_cast<std::size_t>(n), 0.0)));
    }
}

TEST(Vector, NegativeCountThrowsBadArrayNewLength)
{
    // The two ends of the negative range: the value next to zero and the one whose negation does
    // not fit in an int.
    for (int n : {-1, INT_MIN}) {
        SCOPED_TRACE(n);
        // The braces matter: as a statement, Vector(n); would declare a new variable called n
        // instead of constructing a vector with that count.
        EXPECT_THROW(Vector{n}, std::bad_array_new_length);
    }
}

TEST(Vector, CopyIsDeep)
{
    Vector source = vector_of({1, 2, 3});
    Vector copy(source);
    // If the copy shared its storage, this write would show up as a 20 in the source.
    copy[1] = 20;
    EXPECT_EQ(to_reference(source), (reference::Vec{1, 2, 3}));
    EXPECT_EQ(to_reference(copy), (reference::Vec{1, 20, 3}));
}

TEST(Vector, AssignmentTakesTheSourceSizeAndElements)
{
    struct Case {
        int target_size;
        reference::Vec source;
    };
    // Covers a target that grows from 2 to 5, one that shrinks from 5 to 2, equal sizes, an empty
    // target and an empty source.
    const Case cases[] = {{2, {1, 2, 3, 4, 5}}, {5, {1, 2}}, {3, {-0.0, 7, 8}}, {0, {4}}, {4, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target_size);
        const Vector source = support::to_library(c.source);
        Vector target(c.target_size);
        // Old contents of 100, 101 and so on appear in none of the sources, so an element that was
        // not overwritten is noticed.
        for (int i = 0; i < target.size(); ++i)
            target[i] = 100 + i;
        Vector& returned = (target = source);
        EXPECT_EQ(&returned, &target);
        EXPECT_TRUE(same_bits_as(target, c.source));
        // Assigning the empty source leaves no element 0 to write to, so the storage check is
        // skipped there.
        if (target.size() > 0) {
            target[0] = 99;
            EXPECT_TRUE(same_bits_as(source, c.source)) << "the copy shares storage with the source";
        }
    }
}

TEST(Vector, SelfAssignmentChangesNothing)
{
    Vector v = vector_of({1, -0.0, 3});
    // The reference leads to the same object without spelling out v = v, which compilers warn
    // about. An assignment that gave up its old storage before copying would lose the elements
    // here.
    Vector& alias = v;
    Vector& returned = (v = alias);
    EXPECT_EQ(&returned, &v);
    EXPECT_TRUE(same_bits_as(v, reference::Vec{1, -0.0, 3}));
}

TEST(Vector, MovesLeaveTheSourceEmpty)
{
    Vector source = vector_of({1, 2});
    // The address of the first element is followed through both moves. Finding it unchanged in the
    // new owner shows that the storage was handed over.
    const double* storage = &source[0];
    Vector moved(std::move(source));
    EXPECT_EQ(source.size(), 0);
    EXPECT_EQ(&moved[0], storage) << "the move copied the elements";

    Vector target = vector_of({5, 6, 7});
    // The target already owns three elements, so the move also has to replace existing contents
    // and take over the size of 2.
    target = std::move(moved);
    EXPECT_EQ(moved.size(), 0);
    EXPECT_EQ(&target[0], storage);
    EXPECT_EQ(to_reference(target), (reference::Vec{1, 2}));

    moved = target; // an emptied vector is an ordinary vector again
    EXPECT_EQ(to_reference(moved), (reference::Vec{1, 2}));
}

TEST(Vector, SumAndDifferenceLeaveTheOperands)
{
    const Vector a = vector_of({1, 2, 3});
    const Vector b = vector_of({4, 5, 6});
    EXPECT_EQ(to_reference(a + b), (reference::Vec{5, 7, 9}));
    EXPECT_EQ(to_reference(a - b), (reference::Vec{-3, -3, -3}));
    EXPECT_EQ(to_reference(a), (reference::Vec{1, 2, 3}));
    EXPECT_EQ(to_reference(b), (reference::Vec{4, 5, 6}));
    EXPECT_EQ((Vector(0) + Vector(0)).size(), 0);
    EXPECT_EQ((Vector(0) - Vector(0)).size(), 0);
}

TEST(Vector, ScalingAndNegationChangeTheOperandItself)
{
    Vector v = vector_of({1, -2, 0.0});
    Vector& scaled = v * 3.0;
    EXPECT_EQ(&scaled, &v);
    // The bitwise check includes the sign of zero: 0.0 times 3.0 stays positive.
    EXPECT_TRUE(same_bits_as(v, reference::Vec{3, -6, 0.0}));

    Vector w = v * 2.0; // doubles v, then copies it
    EXPECT_TRUE(same_bits_as(v, reference::Vec{6, -12, 0.0}));
    EXPECT_TRUE(same_bits_as(w, reference::Vec{6, -12, 0.0}));

    Vector& negated = -v;
    EXPECT_EQ(&negated, &v);
    EXPECT_TRUE(same_bits_as(v, reference::Vec{-6, 12, -0.0})) << "-1.0 * 0.0 is -0.0";
    -(-v);
    // The inner negation gives 6, -12, 0.0 and the outer one returns to -6, 12, -0.0. Both act on
    // v itself, so it ends as it began although the result is discarded.
    EXPECT_TRUE(same_bits_as(v, reference::Vec{-6, 12, -0.0})) << "negating twice restores";

    Vector empty(0);
    // Even with nothing to scale or negate, the result has to be the operand and not a new empty
    // vector.
    EXPECT_EQ(&(empty * 2.0), &empty);
    EXPECT_EQ(&(-empty), &empty);
}

TEST(Vector, Comparisons)
{
    struct Case {
        const char* what;
        reference::Vec a, b;
        int equal;
    };
    const Case cases[] = {
        {"same elements", {1, 2, 3}, {1, 2, 3}, 1},
        {"both empty", {}, {}, 1},
        {"0.0 and -0.0", {0.0, 1}, {-0.0, 1}, 1},
        {"last element differs", {1, 2, 3}, {1, 2, 4}, 0},
        {"first element differs", {0, 2, 3}, {1, 2, 3}, 0},
        {"NaN against NaN", {1, nan}, {1, nan}, 0},
        {"shorter with equal prefix", {1, 2}, {1, 2, 3}, 0},
        {"longer with equal prefix", {1, 2, 3}, {1, 2}, 0},
        {"empty against non-empty", {}, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector a = support::to_library(c.a), b = support::to_library(c.b);
        EXPECT_EQ(a == b, c.equal);
        // Inequality must be the exact complement, also with NaN elements: equality gives 0 there,
        // so != has to give 1.
        EXPECT_EQ(a != b, 1 - c.equal);
    }
    const Vector with_nan = vector_of({nan});
    // Both operands are the same object, so a shortcut that compared addresses first would wrongly
    // report equality.
    EXPECT_EQ(with_nan == with_nan, 0) << "a NaN element is unequal even to itself";
    EXPECT_EQ(with_nan != with_nan, 1);
}

TEST(Vector, DotProductNormAndCosine)
{
    EXPECT_EQ(vector_of({1, 2, 3}) * vector_of({4, 5, 6}), 32.0);
    EXPECT_EQ(vector_of({3, 4}).norma(), 5.0);
    EXPECT_EQ(Vector(0) * Vector(0), 0.0);
    // The norm of an empty vector is the root of an empty sum, and the bitwise check requires a
    // positive zero.
    EXPECT_TRUE(same_bits_as(Vector(0).norma(), 0.0));
    EXPECT_EQ(V_cos(vector_of({1, 0}), vector_of({0, 1})), 0.0);
    // A tolerance is needed because the norms are rounded: the quotient is 4 / (sqrt(2) *
    // sqrt(8)), and neither root is exact.
    EXPECT_NEAR(V_cos(vector_of({1, 1}), vector_of({2, 2})), 1.0, 1e-15);
    EXPECT_NEAR(V_cos(vector_of({1, 0}), vector_of({-3, 0})), -1.0, 1e-15);
}

TEST(Vector, ZeroNormGivesNaNCosine)
{
    // The dot product and the product of the norms are both 0, and 0 / 0 gives NaN. A negative
    // zero squares to 0 as well, and empty vectors have zero norms.
    EXPECT_TRUE(std::isnan(V_cos(vector_of({0, 0}), vector_of({1, 1}))));
    EXPECT_TRUE(std::isnan(V_cos(vector_of({1, 1}), vector_of({-0.0, 0}))));
    EXPECT_TRUE(std::isnan(V_cos(Vector(0), Vector(0))));
}

// The first vector's tail beyond the second is NaN, so any use of it shows.
TEST(Vector, ShorterSecondVectorLimitsTheDotProduct)
{
    const Vector a = vector_of({1, 2, nan});
    const Vector b = vector_of({4, 5});
    // The two common elements give 1 * 4 + 2 * 5 = 14, and the NaN is not touched.
    EXPECT_EQ(a * b, 14.0);
    EXPECT_EQ(vector_of({1, 2}) * vector_of({4, 5, nan}), 14.0)
        << "a longer second vector runs over the first";
    EXPECT_EQ(vector_of({1, 2}) * Vector(0), 0.0);

    const Vector c = vector_of({1, 2, 7});
    const Vector d = vector_of({1, 2});
    // Only the dot product is cut to the common length, giving 1 + 4 = 5. The norm of c still
    // covers its 7, hence sqrt(1 + 4 + 49) = sqrt(54). The roots are multiplied before the
    // division, because another order could round differently and fail the bitwise check.
    EXPECT_TRUE(same_bits_as(V_cos(c, d), 5.0 / (std::sqrt(54.0) * std::sqrt(5.0))));
}

} // namespace
