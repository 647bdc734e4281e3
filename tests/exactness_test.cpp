// Every arithmetic operation against the literal reference, bit for bit, over a
// table of shapes and value classes.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "support/bits.hpp"
#include "support/convert.hpp"
#include "support/generate.hpp"
#include "support/reference.hpp"

using support::Generator;
using support::same_bits_as;
using support::to_library;
using support::Values;
using tarnvell::Matrix;
using tarnvell::Vector;

namespace {

const Values all_values[] = {Values::random, Values::integers, Values::special, Values::zeros, Values::huge};
// Besides the empty and the single-element case, the sizes sit on and next to powers of two, such
// as 7, 8, 9 and 31, 32, 33, where code working in blocks changes between full blocks and
// remainders.
const int sizes[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 64, 100, 129};

std::string describe(const char* what, int n, Values v)
{
    // name is not declared in this scope; it is found through the namespace of its argument's
    // type.
    return std::string(what) + " n=" + std::to_string(n) + " " + name(v);
}

TEST(Exactness, VectorOperations)
{
    Generator gen(1);
    for (Values kind : all_values)
        for (int n : sizes) {
            SCOPED_TRACE(describe("vector", n, kind));
            const reference::Vec a = gen.vec(n, kind), b = gen.vec(n, kind);
            // One scalar of the same class as the elements, used for the scaling below.
            const double x = gen.value(kind);
            Vector va = to_library(a), vb = to_library(b);

            EXPECT_TRUE(same_bits_as(va + vb, reference::sum(a, b)));
            EXPECT_TRUE(same_bits_as(va - vb, reference::difference(a, b)));
            EXPECT_TRUE(same_bits_as(va * vb, reference::dot(a, b)));
            EXPECT_TRUE(same_bits_as(va.norma(), reference::norma(a)));
            EXPECT_TRUE(same_bits_as(V_cos(va, vb), reference::cosine(a, b)));
            EXPECT_EQ(va == vb, reference::equal(a, b));
            // The reference has only equal, so != is held to its complement, 1 - equal, for the
            // same pair.
            EXPECT_EQ(va != vb, 1 - reference::equal(a, b));

            // reference::scale and reference::negate change their argument, so each gets its own
            // copy of a. The library's operators run on temporaries for the same reason: va stays
            // equal to a for both checks.
            reference::Vec scaled = a;
            reference::scale(scaled, x);
            EXPECT_TRUE(same_bits_as(Vector(va) * x, scaled));
            reference::Vec negated = a;
            reference::negate(negated);
            EXPECT_TRUE(same_bits_as(-Vector(va), negated));
        }
}

TEST(Exactness, MatrixElementwise)
{
    Generator gen(2);
    // Rows and columns vary independently, so shapes with just one dimension zero, such as 0 x 9
    // and 3 x 0, occur as well as wide and tall ones.
    for (Values kind : all_values)
        for (int rows : {0, 1, 3, 8, 17})
            for (int cols : {0, 1, 2, 9, 33}) {
                SCOPED_TRACE(describe("matrix rows", rows, kind) + " cols=" + std::to_string(cols));
                const reference::Mat a = gen.mat(rows, cols, kind), b = gen.mat(rows, cols, kind);
                const double x = gen.value(kind);
                Matrix ma = to_library(a), mb = to_library(b);

                EXPECT_TRUE(same_bits_as(ma + mb, reference::sum(a, b)));
                EXPECT_TRUE(same_bits_as(ma - mb, reference::difference(a, b)));
                EXPECT_EQ(ma == mb, reference::equal(a, b));
                EXPECT_EQ(ma != mb, 1 - reference::equal(a, b));
                reference::Mat scaled = a;
                reference::scale(scaled, x);
                EXPECT_TRUE(same_bits_as(Matrix(ma) * x, scaled));
                reference::Mat negated = a;
                reference::negate(negated);
                EXPECT_TRUE(same_bits_as(-Matrix(ma), negated));
            }
}

TEST(Exactness, MatrixVectorProduct)
{
    Generator gen(3);
    for (Values kind : all_values)
        for (int rows : {0, 1, 2, 5, 8, 13, 64, 130})
            for (int cols : {0, 1, 3, 8, 11, 40, 129}) {
                SCOPED_TRACE(describe("matrix-vector rows", rows, kind) + " cols=" + std::to_string(cols));
                const reference::Mat a = gen.mat(rows, cols, kind);
                // The vector is as long as the matrix has columns, so the product is defined for
                // each shape. With cols = 0 and rows > 0 there is nothing to sum, and the
                // reference decides what is expected.
                const reference::Vec v = gen.vec(cols, kind);
                EXPECT_TRUE(same_bits_as(to_library(a) * to_library(v), reference::product(a, v)));
            }
}

TEST(Exactness, MatrixProduct)
{
    Generator gen(4);
    for (Values kind : all_values)
        for (int m : {0, 1, 3, 8, 13, 40, 101})
            for (int k : {0, 1, 4, 9, 37})
                for (int n : {0, 1, 6, 7, 30, 100}) {
                    SCOPED_TRACE(describe("matrix product m", m, kind) + " k=" + std::to_string(k) +
                                 " n=" + std::to_string(n));
                    // k is the shared inner dimension. k = 0 multiplies an m x 0 by a 0 x n
                    // matrix, where the entries come from empty sums.
                    const reference::Mat a = gen.mat(m, k, kind), b = gen.mat(k, n, kind);
                    EXPECT_TRUE(same_bits_as(to_library(a) * to_library(b), reference::product(a, b)));
                }
}

// Runs the library's inversion and compares outcome and bits with the reference.
void expect_inverse_matches(const reference::Mat& a)
{
    // The reference reports a throw as text in thrown, empty when there was none, so both outcomes
    // can be compared without a second try block.
    const reference::Inverse want = reference::inverse(a);
    const Matrix operand = to_library(a);
    // Kept for the last check, that the inversion leaves its operand unchanged.
    const Matrix before = operand;
    try {
        const Matrix got = ~operand;
        // Reached only when the library did not throw, so the reference must not have thrown
        // either. This catches a missing exception; the comparison in the handler catches an
        // unexpected or different one.
        EXPECT_EQ("", want.thrown);
        EXPECT_TRUE(same_bits_as(got, want.value));
    } catch (const char* message) {
        EXPECT_EQ(std::string(message), want.thrown);
    }
    // Placed after the handler so that it also covers an inversion that ended in a throw.
    EXPECT_TRUE(same_bits_as(operand, support::to_reference(before)));
}

TEST(Exactness, Inverse)
{
    Generator gen(5);
    for (Values kind : all_values)
        for (int n : {0, 1, 2, 3, 4, 5, 8, 13, 31, 40, 101}) {
            SCOPED_TRACE(describe("inverse", n, kind));
            expect_inverse_matches(gen.mat(n, n, kind));
        }
    // A permutation matrix has a single 1 in each column, often off the diagonal, so the
    // elimination has to exchange rows to find its pivots.
    for (int n : {1, 2, 7, 40, 120}) {
        SCOPED_TRACE(describe("inverse of a permutation", n, Values::integers));
        expect_inverse_matches(gen.permutation(n));
    }
}

// Matrices whose elimination meets a particular event; each builder makes an
// n x n matrix from random values.
namespace structured {

// Entries +-1 and +-2 only: nearly every pivot search meets a tie.
reference::Mat ties(Generator& gen, int n)
{
    static const double entries[] = {1.0, -1.0, 2.0, -2.0};
    reference::Mat m(n, n);
    // pick(4) has to give 0 to 3, the valid indices of entries.
    for (reference::Vec& c : m.columns)
        for (double& e : c)
            e = entries[gen.pick(4)];
    return m;
}

// Rows s.. are +-0 in columns 0..s, so step s finds only zeros to pivot on.
reference::Mat zero_pivot_at(Generator& gen, int n, int s)
{
    reference::Mat m = gen.mat(n, n, Values::random);
    // With n = 4 and s = 2, rows 2 and 3 are zero in columns 0 to 2. Steps 0 and 1 subtract zero
    // multiples from them, so step 2 still finds no pivot. Both signs of zero are mixed in because
    // -0.0 must count as zero too.
    for (int i = s; i < n; ++i)
        for (int j = 0; j <= s; ++j)
            m.at(i, j) = gen.pick(2) ? 0.0 : -0.0;
    return m;
}
// These three fix s so that the builders share the signature the table of cases needs. For n = 2
// the middle and the last step are the same, step 1.
reference::Mat zero_pivot_first(Generator& gen, int n) { return zero_pivot_at(gen, n, 0); }
reference::Mat zero_pivot_middle(Generator& gen, int n) { return zero_pivot_at(gen, n, n / 2); }
reference::Mat zero_pivot_last(Generator& gen, int n) { return zero_pivot_at(gen, n, n - 1); }

// The last column near the largest double: dividing it by a pivot below 1 and
// eliminating with it overflows to infinity.
reference::Mat overflowing(Generator& gen, int n)
{
    reference::Mat m = gen.mat(n, n, Values::random);
    // Replaces a whole column, so n must be at least 1.
    m.columns.back() = gen.vec(n, Values::huge);
    return m;
}

reference::Mat nan_entries(Generator& gen, int n)
{
    reference::Mat m = gen.mat(n, n, Values::random);
    // For n = 7 the NaNs are at (3, 2) and (6, 6); for n = 2 at (1, 0) and (1, 1). The two
    // positions differ for each size the test uses.
    m.at(n / 2, n / 3) = std::numeric_limits<double>::quiet_NaN();
    m.at(n - 1, n - 1) = std::numeric_limits<double>::quiet_NaN();
    return m;
}

// A NaN where the first pivot search starts: no comparison with it is true.
reference::Mat nan_first_pivot(Generator& gen, int n)
{
    reference::Mat m = gen.mat(n, n, Values::random);
    m.at(0, 0) = std::numeric_limits<double>::quiet_NaN();
    return m;
}

reference::Mat infinite_entry(Generator& gen, int n)
{
    reference::Mat m = gen.mat(n, n, Values::random);
    // No magnitude is larger, so a search for the largest one in column 0 ends at the last row, as
    // far from the diagonal as it can be.
    m.at(n - 1, 0) = -std::numeric_limits<double>::infinity();
    return m;
}

// True for a NaN as well as for either infinity; false for an empty matrix.
bool has_non_finite(const reference::Mat& m)
{
    for (const reference::Vec& c : m.columns)
        for (double e : c)
            if (!std::isfinite(e))
                return true;
    return false;
}

} // namespace structured

TEST(Exactness, InverseOfStructuredMatrices)
{
    enum class Outcome { any, zero_pivot, non_finite };
    struct Case {
        const char* name;
        reference::Mat (*build)(Generator&, int);
        Outcome outcome; // what the reference must meet, so the case tests what it names
    };
    // The cases marked any promise no outcome: a matrix of ties, for example, may or may not be
    // singular.
    const Case cases[] = {
        {"ties", structured::ties, Outcome::any},
        {"zero pivot at the first step", structured::zero_pivot_first, Outcome::zero_pivot},
        {"zero pivot at the middle step", structured::zero_pivot_middle, Outcome::zero_pivot},
        {"zero pivot at the last step", structured::zero_pivot_last, Outcome::zero_pivot},
        {"overflow to infinity", structured::overflowing, Outcome::non_finite},
        {"NaN entries", structured::nan_entries, Outcome::non_finite},
        {"NaN at the first pivot", structured::nan_first_pivot, Outcome::non_finite},
        {"infinite entry", structured::infinite_entry, Outcome::any},
    };
    Generator gen(6);
    // The sizes start at 2, so the builders can index the first and last rows and columns without
    // a check of their own.
    for (const Case& c : cases)
        for (int n : {2, 3, 4, 7, 16, 41, 103}) {
            SCOPED_TRACE(std::string(c.name) + " n=" + std::to_string(n));
            const reference::Mat a = c.build(gen, n);
            const reference::Inverse want = reference::inverse(a);
            // The reference is run here first to prove that the matrix really meets its event;
            // otherwise a case could pass without testing it. A failed ASSERT ends the whole test,
            // and the trace names the case and size.
            if (c.outcome == Outcome::zero_pivot)
                ASSERT_EQ(want.thrown, "Division the line by zero");
            // Non-finite values must come out as a result and not as an exception, so both
            // conditions are required.
            if (c.outcome == Outcome::non_finite)
                ASSERT_TRUE(want.thrown.empty() && structured::has_non_finite(want.value));
            expect_inverse_matches(a);
        }
}

TEST(Exactness, SolveSystem)
{
    Generator gen(7);
    for (Values kind : all_values)
        for (int n : {0, 1, 2, 3, 8, 17, 40, 101}) {
            SCOPED_TRACE(describe("system", n, kind));
            const reference::Mat a = gen.mat(n, n, kind);
            const reference::Vec b = gen.vec(n, kind);
            const reference::Solution want = reference::solve(a, b);
            // Built outside the try block: only a message thrown by SolveSystem itself is compared
            // with the reference.
            const tarnvell::SystemEq system(to_library(a), to_library(b));
            try {
                // If SolveSystem throws, the exception leaves the macro, the next check is skipped
                // and the handler compares the message. If it returns, the next check requires
                // that the reference did not throw.
                EXPECT_TRUE(same_bits_as(system.SolveSystem(), want.value));
                EXPECT_EQ("", want.thrown);
            } catch (const char* message) {
                EXPECT_EQ(std::string(message), want.thrown);
            }
        }
}

// The second vector shorter than the first: the sums stop at its end.
TEST(Exactness, ShorterSecondVector)
{
    Generator gen(8);
    for (Values kind : all_values)
        for (int n : {1, 2, 5, 16, 33, 129}) {
            SCOPED_TRACE(describe("vector", n, kind));
            // n / 2 rounds down: 5 gives 2, 129 gives 64 and 1 gives an empty second vector. Size
            // 0 is left out because both vectors would then have the same length.
            const reference::Vec a = gen.vec(n, kind), b = gen.vec(n / 2, kind);
            const Vector va = to_library(a), vb = to_library(b);
            EXPECT_TRUE(same_bits_as(va * vb, reference::dot(a, b)));
            EXPECT_TRUE(same_bits_as(V_cos(va, vb), reference::cosine(a, b)));
        }
}

} // namespace
