// Matrix storage and element-wise operations: construction, copies and moves,
// assignment between shapes, in-place operations and comparisons.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "support/bits.hpp"
#include "support/build.hpp"
#include "support/convert.hpp"

using support::matrix_of;
using support::same_bits_as;
using support::to_library;
using support::to_reference;
using tarnvell::Matrix;

namespace {

// A NaN compares unequal to everything, itself included, so Comparisons expects a matrix holding
// it to differ from its own copy.
const double nan = std::numeric_limits<double>::quiet_NaN();

static_assert(!std::is_default_constructible<Matrix>::value, "no default constructor");

// True when {rows, cols} converts to T implicitly (copy-list-initialisation).
template <class T> void take(T);
// The argument 0 matches int exactly, so this overload wins whenever it is viable. If {1, 2}
// cannot initialise T implicitly, the return type fails to form, the overload drops out, and the
// ellipsis version answers false. Both are only named inside decltype, so neither they nor take
// need a body.
template <class T> auto implicit_from_counts(int) -> decltype(take<T>({1, 2}), std::true_type());
template <class T> std::false_type implicit_from_counts(...);
// is_constructible alone would also hold for a converting constructor; the second half is what
// proves explicit.
static_assert(std::is_constructible<Matrix, int, int>::value &&
                  !decltype(implicit_from_counts<Matrix>(0))::value,
              "the count constructor is explicit");
// Standard containers such as std::vector move elements on reallocation only when the move cannot
// throw; otherwise they copy a copyable type.
static_assert(std::is_nothrow_move_constructible<Matrix>::value &&
                  std::is_nothrow_move_assignable<Matrix>::value,
              "moves never throw");
static_assert(
    std::is_same<decltype(std::declval<const Matrix&>() + std::declval<const Matrix&>()), Matrix>::value &&
        std::is_same<decltype(std::declval<const Matrix&>() - std::declval<const Matrix&>()), Matrix>::value,
    "sum and difference of const operands");
// The result is int rather than bool, which is why the tests compare it with 1 and 0 and form the
// opposite as 1 - equal.
static_assert(
    std::is_same<decltype(std::declval<const Matrix&>() == std::declval<const Matrix&>()), int>::value &&
        std::is_same<decltype(std::declval<const Matrix&>() != std::declval<const Matrix&>()), int>::value,
    "comparisons are const and give int");
static_assert(
    std::is_same<decltype(std::declval<const Matrix&>() * std::declval<const Matrix&>()), Matrix>::value &&
        std::is_same<decltype(std::declval<const Matrix&>() * std::declval<const tarnvell::Vector&>()),
                     tarnvell::Vector>::value &&
        std::is_same<decltype(~std::declval<const Matrix&>()), Matrix>::value,
    "products and inversion are const");
static_assert(std::is_same<decltype(std::declval<const Matrix&>()(0, 0)), const double&>::value &&
                  std::is_same<decltype(std::declval<Matrix&>()(0, 0)), double&>::value &&
                  std::is_same<decltype(std::declval<const Matrix&>().rows()), int>::value &&
                  std::is_same<decltype(std::declval<const Matrix&>().cols()), int>::value,
              "element access and shape");
// Unlike sum and difference, these return a reference to the operand, so m * 2.0 changes m even
// when the result is ignored.
static_assert(std::is_same<decltype(std::declval<Matrix&>() * 2.0), Matrix&>::value &&
                  std::is_same<decltype(-std::declval<Matrix&>()), Matrix&>::value,
              "scaling and negation work in place");
static_assert(
    std::is_same<decltype(std::declval<const tarnvell::SystemEq&>().SolveSystem()), tarnvell::Vector>::value,
    "SolveSystem is const");

// Labels the failing case in a trace, for example "2x3" or "-1x2".
std::string shape(int rows, int cols) { return std::to_string(rows) + "x" + std::to_string(cols); }

TEST(Matrix, ConstructionGivesPositiveZeros)
{
    // Shapes with one or both counts zero are valid: they hold no elements but must construct
    // without throwing.
    const int shapes[][2] = {{2, 3}, {1, 1}, {0, 0}, {0, 3}, {3, 0}, {17, 5}};
    for (const auto& s : shapes) {
        SCOPED_TRACE(shape(s[0], s[1]));
        EXPECT_TRUE(same_bits_as(Matrix(s[0], s[1]), reference::Mat(s[0], s[1])));
    }
}

// Either count negative, with the other one zero too: no allocation would refuse
// Matrix(-1, 0) on its own.
TEST(Matrix, NegativeCountThrowsBadArrayNewLength)
{
    // Each count has to be checked by itself. The product hides the sign in several cases: -1 * -1
    // is 1, and -1 * 0 is 0. INT_MIN is the extreme value, which has no positive counterpart in
    // int.
    const int shapes[][2] = {{2, -1}, {-1, 2}, {-1, 0}, {0, -1}, {-1, -1}, {INT_MIN, 0}, {0, INT_MIN}};
    for (const auto& s : shapes) {
        SCOPED_TRACE(shape(s[0], s[1]));
        EXPECT_THROW(Matrix(s[0], s[1]), std::bad_array_new_length);
    }
}

TEST(Matrix, CopyIsDeep)
{
    const Matrix source = matrix_of({{1, 2}, {3, 4}});
    Matrix copy(source);
    // The write goes to the copy after copying, so storage shared with the source would show up as
    // 30 in the source.
    copy(1, 0) = 30;
    EXPECT_TRUE(same_bits_as(source, to_reference(matrix_of({{1, 2}, {3, 4}}))));
    EXPECT_EQ(copy(1, 0), 30.0);
}

TEST(Matrix, AssignmentTakesTheSourceShapeAndElements)
{
    struct Case {
        int target_rows, target_cols;
        int source_rows, source_cols;
    };
    // Target shape first, then source. The pairs shrink 12 elements to 4, grow 4 to 12, keep the
    // shape, fill an empty target, and empty a filled one while one count stays 3.
    const Case cases[] = {{3, 4, 2, 2}, {2, 2, 3, 4}, {2, 3, 2, 3}, {0, 0, 2, 2}, {2, 2, 0, 3}, {2, 2, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(shape(c.source_rows, c.source_cols) + " into " + shape(c.target_rows, c.target_cols));
        reference::Mat want(c.source_rows, c.source_cols);
        // Each element gets its own value: (0, 1) is 2 and (1, 0) is 11, so a swapped or misplaced
        // element is noticed.
        for (int j = 0; j < want.cols; ++j)
            for (int i = 0; i < want.rows; ++i)
                want.at(i, j) = 10 * i + j + 1;
        const Matrix source = to_library(want);
        Matrix target(c.target_rows, c.target_cols);
        // The source values are all at least 1, so a leftover -1 reveals an element that was not
        // overwritten.
        for (int j = 0; j < target.cols(); ++j)
            for (int i = 0; i < target.rows(); ++i)
                target(i, j) = -1;
        Matrix& returned = (target = source);
        EXPECT_EQ(&returned, &target);
        EXPECT_TRUE(same_bits_as(target, want));
        // Element (0, 0) exists only when both counts are positive, so the 0x3 and 3x0 sources
        // skip this step.
        if (target.rows() > 0 && target.cols() > 0) {
            target(0, 0) = 99;
            EXPECT_TRUE(same_bits_as(source, want)) << "the copy shares storage with the source";
        }
    }
}

TEST(Matrix, SelfAssignmentChangesNothing)
{
    // -0.0 equals 0.0 under ==, so only a bitwise check can tell whether its sign survived.
    Matrix m = matrix_of({{1, -0.0}, {3, 4}});
    Matrix& alias = m;
    Matrix& returned = (m = alias);
    EXPECT_EQ(&returned, &m);
    EXPECT_TRUE(same_bits_as(m, to_reference(matrix_of({{1, -0.0}, {3, 4}}))));
}

TEST(Matrix, MovesLeaveTheSourceEmpty)
{
    Matrix source = matrix_of({{1, 2, 3}, {4, 5, 6}});
    // The address must be taken before the move, because afterwards the source is 0x0 and has no
    // element (0, 0).
    const double* storage = &source(0, 0);
    Matrix moved(std::move(source));
    EXPECT_EQ(source.rows(), 0);
    EXPECT_EQ(source.cols(), 0);
    EXPECT_EQ(&moved(0, 0), storage) << "the move copied the elements";

    // The target starts with a different shape and its own elements, so the move has to replace
    // both.
    Matrix target(4, 1);
    target = std::move(moved);
    EXPECT_EQ(moved.rows(), 0);
    EXPECT_EQ(moved.cols(), 0);
    EXPECT_EQ(&target(0, 0), storage);
    EXPECT_TRUE(same_bits_as(target, to_reference(matrix_of({{1, 2, 3}, {4, 5, 6}}))));

    moved = target; // an emptied matrix is an ordinary matrix again
    EXPECT_EQ(moved == target, 1);
}

TEST(Matrix, SumAndDifferenceLeaveTheOperands)
{
    const Matrix a = matrix_of({{1, 2}, {3, 4}});
    const Matrix b = matrix_of({{10, 20}, {30, 40}});
    EXPECT_TRUE(same_bits_as(a + b, to_reference(matrix_of({{11, 22}, {33, 44}}))));
    EXPECT_TRUE(same_bits_as(a - b, to_reference(matrix_of({{-9, -18}, {-27, -36}}))));
    EXPECT_TRUE(same_bits_as(a, to_reference(matrix_of({{1, 2}, {3, 4}}))));
    EXPECT_TRUE(same_bits_as(b, to_reference(matrix_of({{10, 20}, {30, 40}}))));
    for (const auto& s : {std::make_pair(0, 3), std::make_pair(3, 0)}) {
        const Matrix empty(s.first, s.second);
        EXPECT_TRUE(same_bits_as(empty + empty, reference::Mat(s.first, s.second)));
        EXPECT_TRUE(same_bits_as(empty - empty, reference::Mat(s.first, s.second)));
    }
}

TEST(Matrix, ScalingAndNegationChangeTheMatrixItself)
{
    // The zero matters: doubling keeps it 0.0, but negation must turn it into -0.0, which
    // computing 0 - x would not do. The steps build on each other, so the first element goes 1, 2,
    // -2.
    Matrix m = matrix_of({{1, 0.0}, {-3, 4}});
    Matrix& scaled = m * 2.0;
    EXPECT_EQ(&scaled, &m);
    EXPECT_TRUE(same_bits_as(m, to_reference(matrix_of({{2, 0.0}, {-6, 8}}))));
    Matrix& negated = -m;
    EXPECT_EQ(&negated, &m);
    EXPECT_TRUE(same_bits_as(m, to_reference(matrix_of({{-2, -0.0}, {6, -8}}))));

    Matrix no_rows(0, 2);
    EXPECT_EQ(&(no_rows * 2.0), &no_rows);
    EXPECT_EQ(&(-no_rows), &no_rows);
}

TEST(Matrix, Comparisons)
{
    const Matrix base = matrix_of({{1, 2, 3}, {4, 5, 6}});
    Matrix last_differs = base;
    last_differs(1, 2) = 7;
    Matrix first_differs = base;
    first_differs(0, 0) = 0;
    Matrix signed_zero = matrix_of({{0.0, 1}});
    Matrix negative_zero = matrix_of({{-0.0, 1}});
    Matrix with_nan = matrix_of({{1, nan}});

    // The operands are held by reference, so the matrices are named locals declared before the
    // table.
    struct Case {
        const char* what;
        const Matrix& a;
        const Matrix& b;
        int equal;
    };
    // All elements here are zero or absent, so only the shapes can make these pairs differ.
    const Matrix copy = base, nan_copy = with_nan, zeros_2x3(2, 3), zeros_3x3(3, 3), zeros_2x2(2, 2);
    const Matrix no_rows_3(0, 3), no_rows_2(0, 2), no_cols_3(3, 0), empty_a(0, 0), empty_b(0, 0);
    const Case cases[] = {
        {"independent copy", base, copy, 1},
        {"last element differs", base, last_differs, 0},
        {"first element differs", base, first_differs, 0},
        {"0.0 and -0.0", signed_zero, negative_zero, 1},
        {"NaN against NaN", with_nan, nan_copy, 0},
        {"one more row", zeros_2x3, zeros_3x3, 0},
        {"one column less", zeros_2x3, zeros_2x2, 0},
        {"no rows, different columns", no_rows_3, no_rows_2, 0},
        {"0x3 against 3x0", no_rows_3, no_cols_3, 0},
        {"both 0x0", empty_a, empty_b, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, 1 - c.equal);
        // Swapping the operands catches a comparison that depends on which side has the larger
        // shape.
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

} // namespace
