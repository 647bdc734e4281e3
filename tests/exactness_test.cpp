// Every arithmetic operation against the literal reference, bit for bit, over a
// table of shapes and value classes.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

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
const int sizes[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 64, 100, 129};

std::string describe(const char* what, int n, Values v)
{
    return std::string(what) + " n=" + std::to_string(n) + " " + name(v);
}

TEST(Exactness, VectorOperations)
{
    Generator gen(1);
    for (Values kind : all_values)
        for (int n : sizes) {
            SCOPED_TRACE(describe("vector", n, kind));
            const reference::Vec a = gen.vec(n, kind), b = gen.vec(n, kind);
            const double x = gen.value(kind);
            Vector va = to_library(a), vb = to_library(b);

            EXPECT_TRUE(same_bits_as(va + vb, reference::sum(a, b)));
            EXPECT_TRUE(same_bits_as(va - vb, reference::difference(a, b)));
            EXPECT_TRUE(same_bits_as(va * vb, reference::dot(a, b)));
            EXPECT_TRUE(same_bits_as(va.norma(), reference::norma(a)));
            EXPECT_TRUE(same_bits_as(V_cos(va, vb), reference::cosine(a, b)));
            EXPECT_EQ(va == vb, reference::equal(a, b));
            EXPECT_EQ(va != vb, 1 - reference::equal(a, b));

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
                for (int n : {0, 1, 6, 7, 30}) {
                    SCOPED_TRACE(describe("matrix product m", m, kind) + " k=" + std::to_string(k) +
                                 " n=" + std::to_string(n));
                    const reference::Mat a = gen.mat(m, k, kind), b = gen.mat(k, n, kind);
                    EXPECT_TRUE(same_bits_as(to_library(a) * to_library(b), reference::product(a, b)));
                }
}

// Runs the library's inversion and compares outcome and bits with the reference.
void expect_inverse_matches(const reference::Mat& a)
{
    const reference::Inverse want = reference::inverse(a);
    const Matrix operand = to_library(a);
    const Matrix before = operand;
    try {
        const Matrix got = ~operand;
        EXPECT_EQ("", want.thrown);
        EXPECT_TRUE(same_bits_as(got, want.value));
    } catch (const char* message) {
        EXPECT_EQ(std::string(message), want.thrown);
    }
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
    for (int n : {1, 2, 7, 40, 120}) {
        SCOPED_TRACE(describe("inverse of a permutation", n, Values::integers));
        expect_inverse_matches(gen.permutation(n));
    }
}

} // namespace
