// The degenerate shapes 1 x 1000000 (a million one-element columns) and 1000000 x 1
// (one long column) through every operation and the text form, bit for bit against
// the reference; and counts near the top of int whose products must not overflow.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "support/bits.hpp"
#include "support/convert.hpp"
#include "support/generate.hpp"
#include "support/reference.hpp"
#include "system_reader.hpp"

using support::Generator;
using support::same_bits_as;
using support::to_library;
using support::to_reference;
using support::Values;
using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;

namespace {

const int million = 1000000;

struct Shape {
    int rows, cols;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.rows << "x" << shape.cols; }

// The message a call throws, or "" when it throws nothing.
template <class Call> std::string thrown_by(Call call)
{
    try {
        call();
    } catch (const char* message) {
        return message;
    }
    return "";
}

class LargeShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(LargeShapes, ElementwiseAndStorage)
{
    const Shape shape = GetParam();
    Generator gen(7);
    const reference::Mat a = gen.mat(shape.rows, shape.cols, Values::special);
    const reference::Mat b = gen.mat(shape.rows, shape.cols, Values::special);
    Matrix ma = to_library(a), mb = to_library(b);

    EXPECT_TRUE(same_bits_as(Matrix(shape.rows, shape.cols), reference::Mat(shape.rows, shape.cols)));
    EXPECT_TRUE(same_bits_as(Matrix(ma), a));
    Matrix assigned(2, 3);
    assigned = mb;
    EXPECT_TRUE(same_bits_as(assigned, b));
    EXPECT_TRUE(same_bits_as(ma + mb, reference::sum(a, b)));
    EXPECT_TRUE(same_bits_as(ma - mb, reference::difference(a, b)));
    EXPECT_EQ(ma == mb, reference::equal(a, b));
    EXPECT_EQ(ma != mb, 1 - reference::equal(a, b));

    reference::Mat scaled = a, negated = b;
    reference::scale(scaled, 0.5);
    reference::negate(negated);
    EXPECT_TRUE(same_bits_as(ma * 0.5, scaled));
    EXPECT_TRUE(same_bits_as(-mb, negated));
}

TEST_P(LargeShapes, Products)
{
    const Shape shape = GetParam();
    Generator gen(8);
    const reference::Mat a = gen.mat(shape.rows, shape.cols, Values::special);
    const reference::Vec v = gen.vec(shape.cols, Values::special);
    // Inner dimension 1 000 000 for the wide shape, outer 1 000 000 for the tall one.
    const reference::Mat right = gen.mat(shape.cols, 1, Values::special);
    const reference::Mat left = gen.mat(1, shape.rows, Values::special);
    const Matrix ma = to_library(a);

    EXPECT_TRUE(same_bits_as(ma * to_library(v), reference::product(a, v)));
    EXPECT_TRUE(same_bits_as(ma * to_library(right), reference::product(a, right)));
    EXPECT_TRUE(same_bits_as(to_library(left) * ma, reference::product(left, a)));
}

TEST_P(LargeShapes, InversionAndSolutionRefuseTheShape)
{
    const Shape shape = GetParam();
    const Matrix a(shape.rows, shape.cols);
    EXPECT_EQ(thrown_by([&] { ~a; }), "The inversion of the rectangle matrix");
    EXPECT_EQ(thrown_by([&] { SystemEq(a, Vector(shape.rows)).SolveSystem(); }),
              "The inversion of the rectangle matrix");
}

TEST_P(LargeShapes, TextForm)
{
    const Shape shape = GetParam();
    Generator gen(9);
    // Small integers: their text is short and reads back exactly.
    const reference::Mat a = gen.mat(shape.rows, shape.cols, Values::integers);

    std::ostringstream want;
    for (int i = 0; i < a.rows; ++i) {
        for (int j = 0; j < a.cols; ++j)
            want << ' ' << a.at(i, j);
        want << '\n';
    }
    std::ostringstream got;
    got << to_library(a);
    ASSERT_EQ(got.str(), want.str());

    std::istringstream in(got.str());
    Matrix back(shape.rows, shape.cols);
    in >> back;
    EXPECT_TRUE(same_bits_as(back, a));
}

INSTANTIATE_TEST_SUITE_P(, LargeShapes, ::testing::Values(Shape{1, million}, Shape{million, 1}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return info.param.rows == 1 ? std::string("Wide") : std::string("Tall");
                         });

// INT_MAX rows and no columns: no element is stored, but any product of counts
// computed in int overflows (which the sanitizer build traps).
TEST(LargeCounts, MostRowsWithoutColumns)
{
    Matrix a(INT_MAX, 0);
    const Matrix empty(0, 0);
    EXPECT_EQ(Matrix(a).rows(), INT_MAX);
    Matrix assigned(1, 1);
    assigned = a;
    EXPECT_EQ(assigned.rows(), INT_MAX);
    EXPECT_EQ(assigned.cols(), 0);
    EXPECT_EQ((a + a).rows(), INT_MAX);
    EXPECT_EQ((a - a).rows(), INT_MAX);
    EXPECT_EQ(&(a * 2.0), &a);
    EXPECT_EQ(&(-a), &a);
    EXPECT_EQ(a == Matrix(INT_MAX, 0), 1);
    EXPECT_EQ(a != Matrix(INT_MAX - 1, 0), 1);

    const Matrix product = a * empty;
    EXPECT_EQ(product.rows(), INT_MAX);
    EXPECT_EQ(product.cols(), 0);
    EXPECT_EQ(thrown_by([&] { ~a; }), "The inversion of the rectangle matrix");
}

// The reader counts the numbers a system of size n needs, n * n + n, beyond int.
TEST(LargeCounts, SystemReaderCountsBeyondInt)
{
    std::istringstream text("2147483647 1 2 3");
    const ReadResult result = read_system(text);
    EXPECT_EQ(result.system, nullptr);
    EXPECT_NE(result.error.find("needs 4611686016279904256 numbers"), std::string::npos) << result.error;
}

} // namespace
