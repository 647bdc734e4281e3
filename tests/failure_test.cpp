// The three failure forms: exit (exact bytes on standard error, status 1, the
// caller's unflushed output still delivered, no exit handlers), continue (the
// message, then the product over the columns both operands have) and throw (the
// exact text, operands unchanged).
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "support/bits.hpp"
#include "support/build.hpp"
#include "support/captured_errors.hpp"
#include "support/child.hpp"
#include "support/convert.hpp"
#include "support/reference.hpp"

using support::matrix_of;
using support::same_bits_as;
using support::to_reference;
using support::vector_of;
using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;

namespace {

// The texts are compared byte for byte, so they must match the library's exactly, including the
// leading bell character.
const std::string vector_sum_message = "\a Sizes of vectors must be identicals!\n";
const std::string vector_difference_message = "\a Sizes of vectors sizeust be identicals!\n";
// The escape \r is a single carriage return, so this text ends in the bytes CR, 'o' and 'w',
// without a newline.
const std::string matrix_shape_message = "\a Sizes of Matrixs must be identicals!\row";
const std::string matrix_vector_message = "\nThe number of column of matrix <> the size of vector\n";
const std::string matrix_matrix_message =
    "\nThe number of column of first matrix <> the number of rows the second matrix\n";
const std::string rectangle_message = "The inversion of the rectangle matrix";
const std::string zero_pivot_message = "Division the line by zero";

std::string read_file(const std::string& path)
{
    // Binary mode and stream buffer iterators keep every byte, white space included. A file that
    // cannot be opened reads as an empty string, which then fails the comparison with the expected
    // text.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The operation is a name that the child looks up in its own table; a name missing there makes it
// return 3, which no case expects.
struct ChildCase {
    const char* operation;
    int status;
    std::string err;
    // What follows the text printed before the operation. It is empty for the exit form, so a
    // return to main, an exit handler or a static destructor would show as extra output.
    std::string out_after_prefix;
};

void expect_child(const ChildCase& c, const char* mode, const std::string& prefix)
{
    SCOPED_TRACE(std::string(c.operation) + " " + mode);
    // The operation and the mode are both in the name, so no two runs here share a file.
    const std::string file = ::testing::TempDir() + "tarnvell_failure_" + c.operation + "_" + mode;
    const support::ChildResult r = support::run_child({FAILURE_CHILD, c.operation, mode, file});
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, prefix + c.out_after_prefix);
    // The child never flushes or closes this stream, and its 13 characters stay in a 65536-byte
    // buffer, so the file has them only if ending the process flushed C streams.
    EXPECT_EQ(read_file(file), "C stream text") << "an unflushed C stream lost its text";
    std::remove(file.c_str());
}

TEST(ExitForm, MessageStatusAndEarlierOutput)
{
    // An empty operand gets no exemption: sizes 0 and 1 are refused, and so are 0x3 and 3x0, which
    // both hold no elements but differ in shape.
    const ChildCase cases[] = {
        {"vector-sum", 1, vector_sum_message, ""},
        {"vector-sum-empty", 1, vector_sum_message, ""},
        {"vector-difference", 1, vector_difference_message, ""},
        {"matrix-sum-columns", 1, matrix_shape_message, ""},
        {"matrix-sum-rows", 1, matrix_shape_message, ""},
        {"matrix-sum-both", 1, matrix_shape_message, ""},
        {"matrix-sum-transposed-empty", 1, matrix_shape_message, ""},
        {"matrix-difference-columns", 1, matrix_shape_message, ""},
        {"matrix-difference-rows", 1, matrix_shape_message, ""},
        {"matrix-difference-both", 1, matrix_shape_message, ""},
    };
    for (const ChildCase& c : cases) {
        expect_child(c, "synced", "cout text|printf text|");
        // The child calls printf in synced mode alone, hence the shorter prefix. Here std::cout
        // has a buffer of its own, so its text must be flushed separately from the C streams.
        expect_child(c, "unsynced", "cout text|");
    }
}

// A child that returns normally, for contrast: its exit handlers run.
TEST(ContinueForm, MessageThenTheProductGoesOn)
{
    // Exit handlers run in reverse order of registration: the child registers its handler in main,
    // after the static object was constructed, so the handler's text comes first.
    const std::string normal_end = "|returned|exit handler ran|static destructor ran";
    // The child's matrix is {1, 2, 3}, {4, 5, 6}. Three ones give 6 and 15; two ones give 1 + 2 =
    // 3 and 4 + 5 = 9. For the solve, the first column of the inverse is (4/7, -1/7), and times 7
    // it gives 4 and -1.
    const ChildCase cases[] = {
        {"product-longer-vector", 0, matrix_vector_message, "6\n15\n" + normal_end},
        {"product-shorter-vector", 0, matrix_vector_message, "3\n9\n" + normal_end},
        {"solve-shorter-right-side", 0, matrix_vector_message, "4\n-1\n" + normal_end},
    };
    for (const ChildCase& c : cases)
        expect_child(c, "synced", "cout text|printf text|");
}

// Columns beyond the vector hold NaN and elements beyond the matrix's columns are
// NaN, so anything outside the common part would show.
TEST(ContinueForm, ProductUsesTheColumnsBothHave)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        Matrix a;
        Vector v;
        reference::Vec want;
    };
    // The result has one element per row even when no column is shared: each is then an empty sum,
    // 0, and not the NaN held by the operand.
    const Case cases[] = {
        {"longer vector", matrix_of({{1, 2, 3}, {4, 5, 6}}), vector_of({1, 1, 1, nan}), {6, 15}},
        {"shorter vector", matrix_of({{1, 2, nan}, {4, 5, nan}}), vector_of({1, 1}), {3, 9}},
        {"empty vector", matrix_of({{nan, nan}}), Vector(0), {0}},
        {"no columns", Matrix(2, 0), vector_of({nan}), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::CapturedErrors errors;
        const Vector y = c.a * c.v;
        EXPECT_EQ(errors.str(), matrix_vector_message);
        EXPECT_TRUE(same_bits_as(y, c.want));
    }
}

TEST(ContinueForm, SolveSystemWithAnUnequalRightSide)
{
    const Matrix a = matrix_of({{2, 1}, {1, 4}});
    const reference::Mat inverse = reference::inverse(to_reference(a)).value;
    // One right side shorter than the two columns and one longer. For {7, 2, 5} the 5 is ignored,
    // and the exact solution is (26/7, -3/7).
    for (const reference::Vec& b : {reference::Vec{7}, reference::Vec{7, 2, 5}}) {
        SCOPED_TRACE(b.size());
        // Capture starts before the system is built, so the single message expected covers
        // construction and solving together.
        support::CapturedErrors errors;
        const SystemEq system(a, support::to_library(b));
        EXPECT_TRUE(same_bits_as(system.SolveSystem(), reference::product(inverse, b)));
        EXPECT_EQ(errors.str(), matrix_vector_message);
    }
}

TEST(ContinueForm, ConformingOperandsWriteNothing)
{
    support::CapturedErrors errors;
    static_cast<void>(matrix_of({{1, 2}}) * vector_of({3, 4}));
    // Zero columns and an empty vector do conform, so this is no special case.
    static_cast<void>(Matrix(0, 0) * Vector(0));
    static_cast<void>(SystemEq(matrix_of({{2}}), vector_of({4})).SolveSystem());
    EXPECT_EQ(errors.str(), "");
}

// Runs the throwing operation on the operands and checks the caught text; the
// operands must keep their values bit for bit.
struct ThrowCase {
    const char* what;
    Matrix a;
    Matrix b;
    // Both operands are passed to every operation so that one table can hold them all; inversion
    // ignores the second.
    std::function<void(const Matrix&, const Matrix&)> operation;
    std::string text;
};

void product(const Matrix& a, const Matrix& b) { static_cast<void>(a * b); }
void invert(const Matrix& a, const Matrix&) { static_cast<void>(~a); }
void solve(const Matrix& a, const Matrix& b)
{
    // The right side is the first column of b; any further columns are not used.
    Vector right(b.rows());
    for (int i = 0; i < b.rows(); ++i)
        right[i] = b(i, 0);
    const SystemEq system(a, right);
    // The system is compared with this copy because SolveSystem works on its members, which the
    // check of a and b in the test does not look at.
    const SystemEq before = system;
    try {
        static_cast<void>(system.SolveSystem());
    } catch (...) {
        EXPECT_TRUE(same_bits_as(system.coefficients, to_reference(before.coefficients)));
        EXPECT_TRUE(same_bits_as(system.rightSide, to_reference(before.rightSide)));
        // Rethrowing hands the same exception to the test, which checks its text; without this the
        // test would report that nothing was thrown.
        throw;
    }
}

TEST(ThrowForm, TextsAndUnchangedOperands)
{
    const Matrix none(0, 0);
    const Matrix right_side = matrix_of({{1}, {2}});
    // Equal shapes are not enough for a product: 3x1 times 3x1 has 1 column against 3 rows. In the
    // middle-step case the second column is twice the first, so step 0 turns the second row into
    // (0, 0, -1) and the next pivot is 0. A -0.0 compares equal to 0.0 and must be refused alike.
    const ThrowCase cases[] = {
        {"product 2x3 * 2x2", Matrix(2, 3), Matrix(2, 2), product, matrix_matrix_message},
        {"product 3x1 * 3x1", matrix_of({{1}, {2}, {3}}), matrix_of({{4}, {5}, {6}}), product,
         matrix_matrix_message},
        {"product 0x2 * 0x3", Matrix(0, 2), Matrix(0, 3), product, matrix_matrix_message},
        {"product 2x0 * 1x2", Matrix(2, 0), Matrix(1, 2), product, matrix_matrix_message},
        {"inverse of 2x3", Matrix(2, 3), none, invert, rectangle_message},
        {"inverse of 3x2", Matrix(3, 2), none, invert, rectangle_message},
        {"inverse of 0x3", Matrix(0, 3), none, invert, rectangle_message},
        {"zero pivot at step 0", matrix_of({{0.0, 1}, {-0.0, 2}}), none, invert, zero_pivot_message},
        {"-0.0 pivot at step 0", matrix_of({{-0.0, 1}, {0.0, 2}}), none, invert, zero_pivot_message},
        {"1x1 zero", matrix_of({{0.0}}), none, invert, zero_pivot_message},
        {"dependent rows, last step", matrix_of({{1, 2}, {2, 4}}), none, invert, zero_pivot_message},
        {"zero pivot at the middle step", matrix_of({{1, 2, 3}, {2, 4, 5}, {3, 6, 7}}), none, invert,
         zero_pivot_message},
        {"-0.0 pivot at the last step", matrix_of({{1, 0, 0}, {0, 1, 0}, {0, 0, -0.0}}), none, invert,
         zero_pivot_message},
        {"singular system", matrix_of({{1, 2}, {2, 4}}), right_side, solve, zero_pivot_message},
        {"rectangular system", Matrix(2, 3), right_side, solve, rectangle_message},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the call, so the checks after the catch can show whether the operation
        // wrote to its operands.
        const reference::Mat a = to_reference(c.a), b = to_reference(c.b);
        try {
            c.operation(c.a, c.b);
            ADD_FAILURE() << "nothing thrown";
        } catch (const char* text) {
            // One side is a std::string, so this compares characters and not addresses.
            EXPECT_EQ(text, c.text);
        }
        EXPECT_TRUE(same_bits_as(c.a, a));
        EXPECT_TRUE(same_bits_as(c.b, b));
    }
}

TEST(ThrowForm, EachTextIsStoredOnce)
{
    const Matrix singular = matrix_of({{1, 2}, {2, 4}});
    const char* from_inverse = nullptr;
    const char* from_system = nullptr;
    try {
        static_cast<void>(~singular);
    } catch (const char* text) {
        from_inverse = text;
    }
    try {
        // The vector has the matching size, 2, so the singular matrix is the one thing to refuse.
        static_cast<void>(SystemEq(singular, Vector(2)).SolveSystem());
    } catch (const char* text) {
        from_system = text;
    }
    // Two null pointers would pass the equality below, so this makes sure that something was
    // caught.
    EXPECT_NE(from_inverse, nullptr);
    // Both sides are const char*, so this compares addresses: equal text stored in two places
    // would fail.
    EXPECT_EQ(from_inverse, from_system);
}

} // namespace
