// Every way the library can invert a matrix (the literal elimination, the blocked one
// with several block sizes and every product variant this CPU runs, the rows way
// with every kernel variant, and operator~ and SolveSystem that choose between
// them) against the literal reference, bit for bit.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "kernels/kernel_table.hpp"
#include "operations/inverse.hpp"
#include "operations/inversion/gauss_jordan.hpp"
#include "operations/inversion/gauss_jordan_rows.hpp"
#include "support/bits.hpp"
#include "support/convert.hpp"
#include "support/generate.hpp"
#include "support/reference.hpp"

using support::Generator;
using support::same_bits_as;
using support::Values;
using tarnvell::inversion::Outcome;

namespace {

const std::string zero_pivot_message = "Division the line by zero";

// One way of inverting, on raw columns.
struct Path {
    std::string name;
    std::function<Outcome(int, const double* const*, double* const*)> invert;
    bool may_decline; // may answer not_finite, leaving the matrix to the literal way
};

// Column c of the blocked way's inverse is r[placement[c]]: copied into order.
void put_in_place(int n, double* const* r, const std::vector<int>& placement)
{
    std::vector<std::vector<double>> columns;
    for (int c = 0; c < n; ++c)
        columns.emplace_back(r[placement[static_cast<std::size_t>(c)]],
                             r[placement[static_cast<std::size_t>(c)]] + n);
    for (int c = 0; c < n; ++c)
        std::copy(columns[static_cast<std::size_t>(c)].begin(), columns[static_cast<std::size_t>(c)].end(),
                  r[c]);
}

std::vector<Path> paths()
{
    std::vector<Path> all{{"literal", tarnvell::inversion::invert_literal, false}};
    for (const tarnvell::kernels::KernelTable& table : tarnvell::kernels::available_kernels()) {
        const auto row_step = table.elimination.row_step;
        all.push_back({std::string("rows ") + table.name,
                       [row_step](int n, const double* const* a, double* const* r) {
                           tarnvell::inversion::RowInversion rows(n, a);
                           const Outcome outcome = rows.run(row_step);
                           for (int j = 0; j < n; ++j)
                               for (int i = 0; i < n; ++i)
                                   r[j][i] = rows.inverse(i, j);
                           return outcome;
                       },
                       false});
        // The table's product blocks, and blocks of two tiles by 16 steps, so that the
        // delayed updates of 13 steps (one block of steps) and of 40 (three) run over
        // several blocks of rows and of columns.
        tarnvell::kernels::GemmVariant small_blocks = table.gemm;
        small_blocks.blocks = {2 * small_blocks.tile.mr, 16, 2 * small_blocks.tile.nr};
        const std::pair<std::string, int> runs[] = {
            {"", 1},
            {"", 3},
            {"", 13},
            {"", 40},
            {"", static_cast<int>(table.settings.inversion_block_steps)},
            {" small blocks", 13},
            {" small blocks", 40}};
        for (const auto& run : runs) {
            const std::string& blocks = run.first;
            const int block = run.second;
            const tarnvell::kernels::GemmVariant gemm = blocks.empty() ? table.gemm : small_blocks;
            const tarnvell::kernels::EliminationKernels elimination = table.elimination;
            all.push_back({std::string("blocked ") + table.name + blocks + " b=" + std::to_string(block),
                           [gemm, elimination, block](int n, const double* const* a, double* const* r) {
                               std::vector<int> placement(static_cast<std::size_t>(n));
                               const Outcome outcome = tarnvell::inversion::invert_blocked(
                                   n, a, r, placement.data(), gemm, elimination, block);
                               if (outcome == Outcome::inverted)
                                   put_in_place(n, r, placement);
                               return outcome;
                           },
                           true});
        }
    }
    return all;
}

// Runs one path and checks its outcome and bits against the reference; a path that
// declines must be met by the literal way giving the reference's outcome.
void expect_path_matches(const Path& path, const reference::Mat& a, const reference::Inverse& want,
                         bool finite_steps)
{
    const int n = a.rows;
    std::vector<const double*> operand;
    for (const reference::Vec& c : a.columns)
        operand.push_back(c.data());
    // Storage that is not zeroed, as operator~ hands it over.
    reference::Mat r(n, n);
    std::vector<double*> result;
    for (reference::Vec& c : r.columns) {
        std::fill(c.begin(), c.end(), std::numeric_limits<double>::quiet_NaN());
        result.push_back(c.data());
    }
    const reference::Mat before = a;

    const Outcome outcome = path.invert(n, operand.data(), result.data());
    EXPECT_TRUE(same_bits_as(support::to_library(a), before)) << "the operand changed";
    if (outcome == Outcome::not_finite) {
        EXPECT_TRUE(path.may_decline && !finite_steps) << "declined a matrix it must invert";
        return;
    }
    if (outcome == Outcome::zero_pivot) {
        EXPECT_EQ(want.thrown, zero_pivot_message);
        return;
    }
    EXPECT_EQ(want.thrown, "");
    if (want.thrown.empty())
        EXPECT_TRUE(same_bits_as(support::to_library(r), want.value));
}

// operator~ itself: the value, or the thrown text with the operand unchanged.
void expect_operator_matches(const reference::Mat& a, const reference::Inverse& want)
{
    const tarnvell::Matrix operand = support::to_library(a);
    try {
        const tarnvell::Matrix got = ~operand;
        EXPECT_EQ(want.thrown, "");
        EXPECT_TRUE(same_bits_as(got, want.value));
    } catch (const char* message) {
        EXPECT_EQ(want.thrown, message);
    }
    EXPECT_TRUE(same_bits_as(operand, a)) << "the operand changed";
}

// A layout of an n x n matrix in a buffer: element (i, j) at
// data[first + i * row_stride + j * col_stride].
struct Layout {
    const char* name;
    std::ptrdiff_t row_stride, col_stride, first;
};

std::vector<Layout> layouts(std::ptrdiff_t n)
{
    const std::ptrdiff_t last = n > 0 ? n * n - 1 : 0;
    return {{"by columns", 1, n, 0},
            {"by rows", n, 1, 0},
            {"by columns, backwards", -1, -n, last},
            {"every other row of a wider buffer", 2, 2 * n, 0}};
}

std::size_t buffer_size(std::ptrdiff_t n) { return static_cast<std::size_t>(2 * n * n + 1); }

// The operations layer's inverse, from and into every layout: operator~'s value
// (the reference's), or singular where it throws.
void expect_views_match(const reference::Mat& a, const reference::Inverse& want)
{
    namespace ops = tarnvell::operations;
    const std::ptrdiff_t n = a.rows;
    for (const Layout& from : layouts(n)) {
        std::vector<double> operand(buffer_size(n), std::numeric_limits<double>::quiet_NaN());
        const ops::Input in =
            ops::Input::strided(n, n, operand.data() + from.first, from.row_stride, from.col_stride);
        for (std::ptrdiff_t j = 0; j < n; ++j)
            for (std::ptrdiff_t i = 0; i < n; ++i)
                operand[static_cast<std::size_t>(from.first + i * from.row_stride + j * from.col_stride)] =
                    a.at(static_cast<int>(i), static_cast<int>(j));
        for (const Layout& into : layouts(n)) {
            SCOPED_TRACE(std::string("from ") + from.name + " into " + into.name);
            std::vector<double> storage(buffer_size(n));
            const ops::Output out =
                ops::Output::strided(n, n, storage.data() + into.first, into.row_stride, into.col_stride);
            const ops::Outcome outcome = ops::invert(in, out);
            if (!want.thrown.empty()) {
                EXPECT_EQ(want.thrown, zero_pivot_message);
                EXPECT_EQ(outcome, ops::Outcome::singular);
                continue;
            }
            ASSERT_EQ(outcome, ops::Outcome::ok);
            reference::Mat got(static_cast<int>(n), static_cast<int>(n));
            for (std::ptrdiff_t j = 0; j < n; ++j)
                for (std::ptrdiff_t i = 0; i < n; ++i)
                    got.at(static_cast<int>(i), static_cast<int>(j)) = out(i, j);
            EXPECT_TRUE(same_bits_as(support::to_library(got), want.value));
        }
    }
}

// SolveSystem, which inverts small systems in the rows way's table and larger ones
// through operator~: the reference's solution, or its thrown text.
void expect_solution_matches(const reference::Mat& a)
{
    const reference::Vec b = Generator(static_cast<std::uint64_t>(a.rows)).vec(a.rows, Values::special);
    const reference::Solution want = reference::solve(a, b);
    const tarnvell::SystemEq system(support::to_library(a), support::to_library(b));
    try {
        EXPECT_TRUE(same_bits_as(system.SolveSystem(), want.value));
        EXPECT_EQ(want.thrown, "");
    } catch (const char* message) {
        EXPECT_EQ(want.thrown, message);
    }
}

void expect_all_match(const reference::Mat& a, bool finite_steps)
{
    const reference::Inverse want = reference::inverse(a);
    for (const Path& path : paths()) {
        SCOPED_TRACE(path.name);
        expect_path_matches(path, a, want, finite_steps);
    }
    expect_operator_matches(a, want);
    expect_views_match(a, want);
    expect_solution_matches(a);
}

// Sizes around the block edges of the default block and the leaves, around the
// largest the rows way takes, and a few larger.
const int rows_limit = static_cast<int>(tarnvell::kernels::active_kernels().settings.rows_inversion_limit);
const int sizes[] = {0,  1,  2,  3,  7, 8, 9, 15, 16, 17, 33, rows_limit - 1, rows_limit, rows_limit + 1,
                     63, 64, 65, 129};

std::string describe(const char* what, int n) { return std::string(what) + " n=" + std::to_string(n); }

TEST(InversionPaths, RandomAndStructured)
{
    Generator gen(11);
    for (int n : sizes) {
        SCOPED_TRACE(describe("random", n));
        expect_all_match(gen.mat(n, n, Values::random), true);
    }
    for (int n : sizes) {
        // Entries from {-2, -1, 0, 1, 2, 3, ...}: ties in the pivot search, exact
        // cancellations and often an exact zero pivot.
        SCOPED_TRACE(describe("integers", n));
        expect_all_match(gen.mat(n, n, Values::integers), true);
    }
    for (int n : sizes) {
        // Signed permutations: a swap at nearly every step, negative pivots, and R full
        // of signed zeros.
        SCOPED_TRACE(describe("signed permutation", n));
        expect_all_match(gen.permutation(n), true);
    }
    for (int n : {9, 65}) {
        // Equal magnitudes everywhere: every pivot search is a tie.
        SCOPED_TRACE(describe("ties", n));
        reference::Mat a = gen.mat(n, n, Values::random);
        for (reference::Vec& c : a.columns)
            for (double& e : c)
                e = gen.pick(2) ? 1.0 : -1.0;
        a.at(0, 0) = 2.0;
        expect_all_match(a, true);
    }
}

TEST(InversionPaths, NegativeZeroEntries)
{
    Generator gen(12);
    for (int n : {2, 9, 17, 65}) {
        SCOPED_TRACE(describe("random with -0.0", n));
        reference::Mat a = gen.mat(n, n, Values::random);
        for (reference::Vec& c : a.columns)
            for (double& e : c)
                if (gen.pick(3) == 0)
                    e = -0.0;
        expect_all_match(a, true);
    }
}

TEST(InversionPaths, ZeroPivotAtEveryStep)
{
    Generator gen(13);
    for (int n : {1, 5, 17, rows_limit + 1}) {
        for (int k = 0; k < n; ++k) {
            // Column k repeats column 0, so it is exactly zero below the diagonal at
            // step k; for k = 0 the column is -0.0 throughout.
            SCOPED_TRACE(describe("zero pivot", n) + " at step " + std::to_string(k));
            reference::Mat a = gen.mat(n, n, Values::random);
            for (int i = 0; i < n; ++i)
                a.at(i, k) = k == 0 ? -0.0 : a.at(i, 0);
            ASSERT_EQ(reference::inverse(a).thrown, zero_pivot_message);
            expect_all_match(a, true);
        }
    }
}

TEST(InversionPaths, NonFiniteValues)
{
    Generator gen(14);
    const double infinity = std::numeric_limits<double>::infinity();
    for (int n : {1, 2, 9, rows_limit, rows_limit + 1, 65}) {
        SCOPED_TRACE(describe("special values", n));
        expect_all_match(gen.mat(n, n, Values::special), false);
    }
    for (int n : {2, 9, rows_limit, rows_limit + 1, 65}) {
        // Near the top of the range, products overflow to infinity during the steps.
        SCOPED_TRACE(describe("huge", n));
        expect_all_match(gen.mat(n, n, Values::huge), false);
    }
    for (int n : {3, 17}) {
        for (int k : {0, n / 2, n - 1}) {
            SCOPED_TRACE(describe("one infinity and one NaN", n) + " in column " + std::to_string(k));
            reference::Mat a = gen.mat(n, n, Values::random);
            a.at(n - 1 - k, k) = infinity;
            a.at(k, n - 1 - k) = std::numeric_limits<double>::quiet_NaN();
            expect_all_match(a, false);
        }
    }
}

// A NaN multiplier at step k: the blocked way cannot take that step (its shared
// column needs 0 * f to stay a zero), so it must decline for the literal way, at
// the first step, within a leaf's joined steps, and late.
TEST(InversionPaths, NonFiniteMultiplierDeclines)
{
    Generator gen(16);
    const std::vector<Path> all = paths();
    for (int n : {rows_limit + 1, 65, 201})
        for (int k : {0, 1, 2, 3, 5, n / 2, n - 2}) {
            SCOPED_TRACE(describe("NaN multiplier", n) + " at step " + std::to_string(k));
            reference::Mat a = gen.mat(n, n, Values::random);
            a.at(n - 1, k) = std::numeric_limits<double>::quiet_NaN();
            std::vector<const double*> operand;
            for (const reference::Vec& c : a.columns)
                operand.push_back(c.data());
            reference::Mat r(n, n);
            std::vector<double*> result;
            for (reference::Vec& c : r.columns)
                result.push_back(c.data());
            for (const Path& path : all)
                if (path.may_decline)
                    EXPECT_EQ(path.invert(n, operand.data(), result.data()), Outcome::not_finite)
                        << path.name;
        }
}

// 401 is a block of 384 steps (the AVX-512 configurations') and a remainder, or two
// of 192 (Zen 3's) and a remainder, 201 two blocks of 96 (AVX2's) and a remainder;
// 40 steps a block takes every size through several.
TEST(InversionPaths, RectangleIntoStorage)
{
    namespace ops = tarnvell::operations;
    const double column[] = {1.0, 2.0};
    double unwritten = 7.0;
    EXPECT_EQ(
        ops::invert(ops::Input::strided(2, 1, column, 1, 2), ops::Output::strided(2, 2, &unwritten, 0, 0)),
        ops::Outcome::not_square);
    EXPECT_EQ(unwritten, 7.0);
}

TEST(InversionPaths, LargerThanSeveralBlocks)
{
    Generator gen(15);
    for (int n : {201, 260, 401}) {
        SCOPED_TRACE(describe("random", n));
        const reference::Mat a = gen.mat(n, n, Values::random);
        const reference::Inverse want = reference::inverse(a);
        for (const Path& path : paths())
            if (path.name.find("b=1") == std::string::npos || n == 201) {
                SCOPED_TRACE(path.name);
                expect_path_matches(path, a, want, true);
            }
        expect_operator_matches(a, want);
    }
}

} // namespace
