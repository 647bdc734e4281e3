// The products and the matrix-vector product on both sides of the size where they
// leave the small-shape kernels for the blocked driver or the streaming kernel,
// and of the size where a matrix's column table leaves the stack, and SolveSystem
// on both sides of the size where it stops solving in the rows way's table,
// through the public interface against the literal reference, bit for bit.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <string>

#include "kernels/kernel_table.hpp"
#include "matrix/column_pointers.hpp"
#include "support/bits.hpp"
#include "support/captured_errors.hpp"
#include "support/convert.hpp"
#include "support/generate.hpp"
#include "support/reference.hpp"

using support::Generator;
using support::same_bits_as;
using support::to_library;
using support::Values;

namespace {

const int limit = static_cast<int>(tarnvell::kernels::active_kernels().settings.small_product_limit);
const int inline_columns = tarnvell::detail::ColumnPointers<const double>::inline_columns;

struct Shape {
    int m, k, n;
};

std::string describe(const Shape& s, Values kind)
{
    return std::to_string(s.m) + "x" + std::to_string(s.k) + " * " + std::to_string(s.k) + "x" +
           std::to_string(s.n) + " " + support::name(kind);
}

// Each dimension alone just past the limit, all of them at it and just below, and
// column counts on both sides of the stack table's size.
const Shape shapes[] = {
    {limit - 1, limit - 1, limit - 1},
    {limit, limit, limit},
    {limit + 1, limit, limit},
    {limit, limit + 1, limit},
    {limit, limit, limit + 1},
    {limit + 1, 2, 3},
    {2, limit + 1, 3},
    {3, 2, limit + 1},
    {3, inline_columns, inline_columns},
    {2, 3, inline_columns + 1},
    {2, inline_columns + 1, 3},
};

TEST(PathThresholds, MatrixProduct)
{
    Generator gen(41);
    for (Values kind : {Values::random, Values::special, Values::zeros})
        for (const Shape& s : shapes) {
            SCOPED_TRACE(describe(s, kind));
            const reference::Mat a = gen.mat(s.m, s.k, kind), b = gen.mat(s.k, s.n, kind);
            EXPECT_TRUE(same_bits_as(to_library(a) * to_library(b), reference::product(a, b)));
        }
}

TEST(PathThresholds, MatrixVectorProduct)
{
    Generator gen(43);
    for (Values kind : {Values::random, Values::special, Values::zeros})
        for (const Shape& s : shapes) {
            SCOPED_TRACE(describe(s, kind));
            const reference::Mat a = gen.mat(s.m, s.k, kind);
            const reference::Vec v = gen.vec(s.k, kind);
            EXPECT_TRUE(same_bits_as(to_library(a) * to_library(v), reference::product(a, v)));
        }
}

// A vector shorter than the matrix's columns limits the columns used, which may
// bring a matrix past the limit back under it; a longer one uses only the
// matrix's columns. The message goes to standard error each time.
TEST(PathThresholds, MatrixVectorProductWithAnUnequalVector)
{
    Generator gen(47);
    for (int rows : {limit, limit + 1})
        for (int cols : {limit, limit + 1})
            for (int size : {cols - 1, cols + 1}) {
                SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols) + " * " +
                             std::to_string(size));
                const reference::Mat a = gen.mat(rows, cols, Values::special);
                const reference::Vec v = gen.vec(size, Values::special);
                support::CapturedErrors errors;
                const tarnvell::Vector y = to_library(a) * to_library(v);
                EXPECT_EQ(errors.str(), "\nThe number of column of matrix <> the size of vector\n");
                EXPECT_TRUE(same_bits_as(y, reference::product(a, v)));
            }
}

// The solution with a right side of another size: the inverse times the elements
// both have, after the message; a singular matrix throws before any message.
TEST(PathThresholds, SolveSystemWithAnUnequalRightSide)
{
    Generator gen(53);
    const int rows_limit =
        static_cast<int>(tarnvell::kernels::active_kernels().settings.rows_inversion_limit);
    for (int n : {rows_limit, rows_limit + 1})
        for (int size : {n - 1, n + 1}) {
            SCOPED_TRACE(std::to_string(n) + " unknowns, right side " + std::to_string(size));
            const reference::Mat a = gen.mat(n, n, Values::random);
            const reference::Vec b = gen.vec(size, Values::special);
            const tarnvell::SystemEq system(to_library(a), to_library(b));
            support::CapturedErrors errors;
            const tarnvell::Vector x = system.SolveSystem();
            EXPECT_EQ(errors.str(), "\nThe number of column of matrix <> the size of vector\n");
            EXPECT_TRUE(same_bits_as(x, reference::product(reference::inverse(a).value, b)));

            const tarnvell::SystemEq singular(tarnvell::Matrix(n, n), to_library(b));
            support::CapturedErrors singular_errors;
            try {
                static_cast<void>(singular.SolveSystem());
                ADD_FAILURE() << "no exception";
            } catch (const char* message) {
                EXPECT_EQ(std::string(message), "Division the line by zero");
            }
            EXPECT_EQ(singular_errors.str(), "");
        }
}

} // namespace
