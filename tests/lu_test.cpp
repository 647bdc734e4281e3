// The LU factorization, its solves, determinants and logarithm against the literal
// order (support/lu_reference.hpp), bit for bit: the blocked factorization with
// every product variant this CPU runs, across the sizes where it splits; the
// operations on every layout, in place and batched; singular matrices at each
// step; the shape checks. Then the accuracy of the factors, the solutions and the
// logarithm, which the bits alone do not show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kernels/kernel_table.hpp"
#include "operations/logarithm.hpp"
#include "operations/lu.hpp"
#include "operations/lu/factorization.hpp"
#include "support/bits.hpp"
#include "support/generate.hpp"
#include "support/lu_reference.hpp"

using reference::Dense;
using support::Generator;
using support::Values;
using tarnvell::operations::Index;
using tarnvell::operations::Input;
using tarnvell::operations::InputStack;
using tarnvell::operations::Outcome;
using tarnvell::operations::Output;
using tarnvell::operations::OutputStack;
using tarnvell::operations::OutputVector;
using tarnvell::operations::PivotStack;
namespace operations = tarnvell::operations;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// Also fills padding and results not yet written: a padding element read by mistake spoils the
// sums it enters, and a result left alone stays recognisable.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr Index leaf = tarnvell::operations::lu::leaf_columns;

// Draws the elements in storage order from the caller's generator, which moves on with each draw.
// Adding or reordering calls in a test therefore changes the matrices that come after.
Dense random_dense(Generator& generator, Index rows, Index cols, Values kind)
{
    Dense m(rows, cols);
    for (double& e : m.values)
        e = generator.value(kind);
    return m;
}

using support::same_bits_as;

::testing::AssertionResult same_bits_as(const Dense& got, const Dense& want)
{
    // The shapes are compared first because the loops index both matrices by the shape of got. The
    // first differing element ends the comparison and is shown in hexadecimal, where a difference
    // in the last bit is visible.
    if (got.rows != want.rows || got.cols != want.cols)
        return ::testing::AssertionFailure() << "shape " << got.rows << "x" << got.cols;
    for (Index j = 0; j < got.cols; ++j)
        for (Index i = 0; i < got.rows; ++i)
            if (!support::same_bits(got(i, j), want(i, j)))
                return ::testing::AssertionFailure()
                       << "element (" << i << ", " << j << "): got " << support::hex(got(i, j)) << ", want "
                       << support::hex(want(i, j));
    return ::testing::AssertionSuccess();
}

// A matrix stored in a buffer of its own layout, read and written through views.
struct Stored {
    // Element (i, j) lies at origin + i * row_stride + j * col_stride in the buffer. The
    // constructor sets the strides and the origin in its switch, and at() and view() both rely on
    // them.
    Index rows, cols, row_stride, col_stride;
    std::vector<double> buffer;
    Index origin; // offset of element (0, 0)

    // Column-major (ld rows apart), row-major, or with both strides negative.
    enum class Layout { columns, rows, reversed };
    // Copies m into a buffer padded in both directions. With the default pad a 2 x 2 matrix gets
    // leading dimensions of 5 and a buffer of 25 elements, of which 21 stay NaN.
    Stored(const Dense& m, Layout layout, Index pad = 3) : rows(m.rows), cols(m.cols)
    {
        const Index ld_rows = rows + pad, ld_cols = cols + pad;
        // At least one element is kept, so that an empty matrix without padding still has storage
        // to point into.
        buffer.assign(static_cast<std::size_t>(std::max<Index>(ld_rows * ld_cols, 1)), nan);
        switch (layout) {
        case Layout::columns:
            row_stride = 1, col_stride = ld_rows, origin = 0;
            break;
        case Layout::rows:
            row_stride = ld_cols, col_stride = 1, origin = 0;
            break;
        case Layout::reversed:
            // Element (0, 0) is the last of the buffer and the others lie before it. For 2 x 2
            // with pad 3 the origin is 24, and element (1, 1) is at 24 - 1 - 5 = 18.
            row_stride = -1, col_stride = -ld_rows, origin = ld_rows * ld_cols - 1;
            break;
        }
        // Must follow the switch, since at() computes its offset from the strides and the origin
        // set there.
        for (Index j = 0; j < cols; ++j)
            for (Index i = 0; i < rows; ++i)
                at(i, j) = m(i, j);
    }
    double& at(Index i, Index j)
    {
        return buffer[static_cast<std::size_t>(origin + i * row_stride + j * col_stride)];
    }
    // The view points into buffer and owns nothing, so it holds only while this object lives and
    // its buffer is not resized. Taking input() and view() of the same object gives an operation
    // the same storage to read and to write, which is how the tests run in place.
    Output view() { return Output::strided(rows, cols, buffer.data() + origin, row_stride, col_stride); }
    Input input() { return operations::as_input(view()); }
    // Gathers the elements through at(), leaving the padding behind, so results in different
    // layouts can be compared with the same reference matrix.
    Dense dense()
    {
        Dense m(rows, cols);
        for (Index j = 0; j < cols; ++j)
            for (Index i = 0; i < rows; ++i)
                m(i, j) = at(i, j);
        return m;
    }
};
using Layout = Stored::Layout;
const Layout layouts[] = {Layout::columns, Layout::rows, Layout::reversed};

// Wraps a single matrix as a batch of one. The distance to the next matrix is 0, as there is no
// second one to step to.
InputStack one(const Input& m) { return {1, m, 0}; }
OutputStack one(const Output& m) { return {1, m, 0}; }

// The blocked factorization itself, driven with every product variant this CPU
// runs, on sizes at the leaf's edge and splitting several times.
TEST(LuFactorization, EveryProductVariantGivesTheLiteralOrder)
{
    // One generator serves all the loops, so each combination of variant, size and kind gets a
    // fresh matrix. The reference does not depend on the kernel table, which makes agreement with
    // it also agreement between the variants.
    Generator generator(3);
    for (const tarnvell::kernels::KernelTable& table : tarnvell::kernels::available_kernels())
        for (const Index n :
             {Index{1}, Index{2}, Index{3}, leaf, leaf + 1, 2 * leaf + 1, Index{70}, Index{203}})
            for (const Values kind : {Values::random, Values::integers, Values::special}) {
                SCOPED_TRACE(std::string(table.name) + " n " + std::to_string(n) + " " + support::name(kind));
                const Dense a = random_dense(generator, n, n, kind);
                const reference::LuFactors want = reference::lu_factor(a);
                // The factorization overwrites its argument with the factors, so it works on a
                // copy and a stays as the reference saw it.
                Dense w = a;
                std::vector<int> pivots(static_cast<std::size_t>(n));
                tarnvell::operations::lu::Factorization(n, table.gemm, table.elimination)
                    .run({n, w.values.data(), n}, pivots.data());
                EXPECT_TRUE(same_bits_as(w, want.w));
                EXPECT_EQ(pivots, want.pivots);
            }
}

// Matrices whose pivot is exactly zero at step k: column k zero (U(k, k) = +-0.0
// and nothing divided at that step), or zero above a NaN the search never picks.
struct Singular {
    const char* name;
    // Used only when k < n - 1; in the last column there is no row below the pivot to hold it.
    double below; // the last row's value in column k
};
const Singular singular_columns[] = {{"zero column", 0.0}, {"zero above NaN", nan}};

// A random matrix whose column k is replaced by zeros of alternating sign, 0.0 in even rows and
// -0.0 in odd ones, with below in the last row. For n = 5 and k = 4 the last row is itself the
// pivot's, so it gets a zero as well: a NaN there would be the pivot instead of lying under it.
Dense singular_at(Generator& generator, Index n, Index k, double below)
{
    Dense a = random_dense(generator, n, n, Values::random);
    for (Index i = 0; i < n; ++i)
        a(i, k) = i == n - 1 && k < n - 1 ? below : (i % 2 ? -0.0 : 0.0);
    return a;
}

// A zero pivot is no error for the factorization or the determinants, which return ok; only the
// solves answer singular. The steps tried for n = 40 are 0, 1, 20 and 39: the first two, the
// middle and the last.
TEST(LuFactorization, ZeroPivotAtEveryStepIsFactoredAndReported)
{
    Generator generator(5);
    for (const Singular& kind : singular_columns)
        for (const Index n : {Index{5}, Index{40}})
            for (const Index k : {Index{0}, Index{1}, n / 2, n - 1}) {
                SCOPED_TRACE(std::string(kind.name) + " n " + std::to_string(n) + " k " + std::to_string(k));
                const Dense a = singular_at(generator, n, k, kind.below);
                const reference::LuFactors want = reference::lu_factor(a);
                // Holds the operand and then the factors: the call below reads and writes this one
                // buffer.
                Stored lu(a, Layout::columns);
                std::vector<int> pivots(static_cast<std::size_t>(n));
                ASSERT_EQ(operations::lu_factor(one(lu.input()), one(lu.view()), {pivots.data(), 0}),
                          Outcome::ok);
                EXPECT_TRUE(same_bits_as(lu.dense(), want.w));
                EXPECT_EQ(pivots, want.pivots);

                const Dense b = random_dense(generator, n, 2, Values::random);
                Stored x(b, Layout::columns);
                // A copy of the whole buffer, padding included, so that a write outside the
                // solution's elements is noticed as well.
                const std::vector<double> untouched = x.buffer;
                const PivotStack<const int> factored{pivots.data(), 0};
                EXPECT_EQ(
                    operations::lu_solve(one(lu.input()), factored, one(x.input()), one(x.view()), nullptr),
                    Outcome::singular);
                // Read again by the determinants below, which therefore count on solve_lu leaving
                // its operand as it was.
                Stored a_stored(a, Layout::rows);
                EXPECT_EQ(operations::solve_lu(one(a_stored.input()), one(x.input()), one(x.view()), nullptr),
                          Outcome::singular);
                // Compared by bits because the padding is NaN, which == would report as different
                // from itself.
                EXPECT_TRUE(
                    std::equal(x.buffer.begin(), x.buffer.end(), untouched.begin(), support::same_bits))
                    << "the solution was written";

                double det = 1.0, sign = 1.0, logabsdet = 0.0;
                // The factors are not reused here: determinant and log_determinant take the matrix
                // itself and factor it on their own.
                ASSERT_EQ(operations::determinant(one(a_stored.input()), {1, &det, 1}), Outcome::ok);
                EXPECT_TRUE(same_bits_as(det, reference::det(a)));
                ASSERT_EQ(
                    operations::log_determinant(one(a_stored.input()), {1, &sign, 1}, {1, &logabsdet, 1}),
                    Outcome::ok);
                const reference::LogDeterminant log_want = reference::slogdet(a);
                EXPECT_TRUE(same_bits_as(sign, log_want.sign));
                EXPECT_TRUE(same_bits_as(logabsdet, log_want.logabsdet));
            }
}

// The operations on every layout of the operand and of the result, out of place and
// in place, small (no working storage) and blocked, the largest with enough right
// sides for blocked triangular solves.
TEST(Lu, EveryLayoutGivesTheLiteralBits)
{
    // Each size runs through 12 combinations: the nine pairs of layouts out of place, and the
    // three pairs of equal layouts in place.
    Generator generator(7);
    for (const Index n : {Index{0}, Index{1}, Index{4}, leaf, Index{45}, Index{130}})
        for (const Layout from : layouts)
            for (const Layout to : layouts)
                for (const bool in_place : {false, true}) {
                    // In place there is one buffer and so one layout; a pair of different ones has
                    // no meaning.
                    if (in_place && from != to)
                        continue;
                    SCOPED_TRACE("n " + std::to_string(n) + " layouts " +
                                 std::to_string(static_cast<int>(from)) + " " +
                                 std::to_string(static_cast<int>(to)) + (in_place ? " in place" : ""));
                    // Special values fill a large matrix's factors with NaNs.
                    const Dense a = random_dense(generator, n, n, n > 100 ? Values::random : Values::special);
                    const reference::LuFactors want = reference::lu_factor(a);
                    Stored operand(a, from), result(Dense(n, n), to);
                    // Names whichever buffer receives the factors. In place that is the operand's
                    // own, so from the call on operand no longer holds a.
                    Stored& lu = in_place ? operand : result;
                    // Starts at -1, which is no row index, so a pivot that was never written
                    // cannot pass for a right one.
                    std::vector<int> pivots(static_cast<std::size_t>(n), -1);
                    ASSERT_EQ(operations::lu_factor(one(operand.input()), one(lu.view()), {pivots.data(), 0}),
                              Outcome::ok);
                    EXPECT_TRUE(same_bits_as(lu.dense(), want.w));
                    EXPECT_EQ(pivots, want.pivots);

                    // The number of right sides: 9 for n = 130, the one size here above 100, and 3
                    // for the others.
                    const Index k = n > 100 ? 9 : 3;
                    const Dense b = random_dense(generator, n, k, Values::random);
                    const Dense x_want = reference::lu_solve(want, b);
                    Stored right(b, from), solution(Dense(n, k), to);
                    Stored& x = in_place ? right : solution;
                    const Outcome solved = operations::lu_solve(one(lu.input()), {pivots.data(), 0},
                                                                one(right.input()), one(x.view()), nullptr);
                    // The reference reports a singular matrix by a solution without rows. For n =
                    // 0 a proper solution has no rows either, so n > 0 tells the two apart and the
                    // empty system is expected to succeed.
                    ASSERT_EQ(solved, x_want.rows == 0 && n > 0 ? Outcome::singular : Outcome::ok);
                    if (solved == Outcome::ok && n > 0)
                        EXPECT_TRUE(same_bits_as(x.dense(), x_want));

                    // Fresh copies, because an in-place run has already replaced a by its factors
                    // and b by the solution. solve_lu must then reach the same outcome and the
                    // same bits in one call as lu_factor followed by lu_solve.
                    Stored again(a, from), right_again(b, from), direct(Dense(n, k), to);
                    Stored& y = in_place ? right_again : direct;
                    ASSERT_EQ(operations::solve_lu(one(again.input()), one(right_again.input()),
                                                   one(y.view()), nullptr),
                              solved);
                    if (solved == Outcome::ok && n > 0)
                        EXPECT_TRUE(same_bits_as(y.dense(), x_want));
                }
}

// Each matrix of a batch on its own, the failing one's index reported and the later
// results left unwritten.
TEST(Lu, BatchesStopAtTheFirstSingularMatrix)
{
    // Four matrices lie one after another, the third (t = 2) with a zero column. The solves must
    // finish matrices 0 and 1, stop at 2 and not touch 3, while the factorization and the
    // determinants go through all four.
    Generator generator(9);
    for (const Index n : {Index{3}, Index{30}}) {
        SCOPED_TRACE("n " + std::to_string(n));
        // size and n * k are the distances from one matrix to the next and from one block of right
        // sides to the next: 9 and 6 elements for n = 3.
        const Index count = 4, size = n * n, k = 2;
        std::vector<Dense> matrices;
        std::vector<double> a, b;
        for (Index t = 0; t < count; ++t) {
            matrices.push_back(t == 2 ? singular_at(generator, n, n / 2, 0.0)
                                      : random_dense(generator, n, n, Values::random));
            a.insert(a.end(), matrices.back().values.begin(), matrices.back().values.end());
        }
        // Drawn as one wide matrix: its columns are contiguous, so matrix t owns the k columns
        // that start at element t * n * k.
        const Dense rights = random_dense(generator, n, k * count, Values::random);
        b = rights.values;

        // The results start as NaN, so the check at the end can tell a block that was never
        // written from a solved one.
        std::vector<double> lu(a.size(), nan);
        std::vector<int> pivots(static_cast<std::size_t>(n * count));
        const InputStack a_stack{count, Input::strided(n, n, a.data(), 1, n), size};
        ASSERT_EQ(operations::lu_factor(a_stack, {count, Output::strided(n, n, lu.data(), 1, n), size},
                                        {pivots.data(), n}),
                  Outcome::ok);
        const InputStack lu_stack{count, Input::strided(n, n, lu.data(), 1, n), size};
        const InputStack b_stack{count, Input::strided(n, k, b.data(), 1, n), n * k};
        std::vector<double> x(b.size(), nan), y(b.size(), nan);
        const OutputStack x_stack{count, Output::strided(n, k, x.data(), 1, n), n * k},
            y_stack{count, Output::strided(n, k, y.data(), 1, n), n * k};
        // The index counts from 0. The solves are called once with ready factors and once with the
        // matrices, and both must name the same one.
        Index failed = -1, failed_direct = -1;
        EXPECT_EQ(operations::lu_solve(lu_stack, {pivots.data(), n}, b_stack, x_stack, &failed),
                  Outcome::singular);
        EXPECT_EQ(failed, 2);
        EXPECT_EQ(operations::solve_lu(a_stack, b_stack, y_stack, &failed_direct), Outcome::singular);
        EXPECT_EQ(failed_direct, 2);

        // Twice as long as needed: the results are written with a stride of 2, so the value for
        // matrix t is at 2 * t, and a call that ignored the stride would put matrix 1 in the wrong
        // place.
        std::vector<double> det(static_cast<std::size_t>(2 * count)), sign(det.size()), logabsdet(det.size());
        ASSERT_EQ(operations::determinant(a_stack, {count, det.data(), 2}), Outcome::ok);
        ASSERT_EQ(operations::log_determinant(a_stack, {count, sign.data(), 2}, {count, logabsdet.data(), 2}),
                  Outcome::ok);
        for (Index t = 0; t < count; ++t) {
            SCOPED_TRACE("matrix " + std::to_string(t));
            const reference::LuFactors want = reference::lu_factor(matrices[static_cast<std::size_t>(t)]);
            Dense got(n, n);
            // Cuts matrix t out of the batch; the factors were written without padding, so one
            // contiguous copy is enough.
            std::copy(lu.begin() + t * size, lu.begin() + (t + 1) * size, got.values.begin());
            EXPECT_TRUE(same_bits_as(got, want.w));
            EXPECT_TRUE(std::equal(want.pivots.begin(), want.pivots.end(), pivots.begin() + t * n));
            Dense right(n, k);
            std::copy(b.begin() + t * n * k, b.begin() + (t + 1) * n * k, right.values.begin());
            const Dense x_want = reference::lu_solve(want, right);
            // x came from lu_solve and y from solve_lu. From t = 2 on x_want is not read, as the
            // reference gives no solution for the singular matrix; there both results must still
            // be the NaN they began with.
            for (const std::vector<double>* solution : {&x, &y})
                for (Index e = 0; e < n * k; ++e) {
                    const double value = (*solution)[static_cast<std::size_t>(t * n * k + e)];
                    if (t < 2)
                        ASSERT_TRUE(same_bits_as(value, x_want.values[static_cast<std::size_t>(e)]));
                    else
                        ASSERT_TRUE(std::isnan(value)) << "written after the singular matrix";
                }
            const Dense& m = matrices[static_cast<std::size_t>(t)];
            // The singular matrix is checked like the others, since a determinant of zero is a
            // result and does not end the batch.
            EXPECT_TRUE(same_bits_as(det[static_cast<std::size_t>(2 * t)], reference::det(m)));
            EXPECT_TRUE(same_bits_as(sign[static_cast<std::size_t>(2 * t)], reference::slogdet(m).sign));
            EXPECT_TRUE(
                same_bits_as(logabsdet[static_cast<std::size_t>(2 * t)], reference::slogdet(m).logabsdet));
        }
    }
}

// Determinants: the exchanges' sign, U's diagonal, and what zeros, NaNs and
// infinities make of them; no rows at all is the empty product.
TEST(Lu, DeterminantsAndTheirLogarithms)
{
    struct Case {
        const char* name;
        Index n;
        std::vector<double> a; // column-major
        double det, sign, logabsdet;
    };
    // Added from two logarithms instead of taking the logarithm of 6, because the library sums
    // over the diagonal and the sum may round differently.
    const double log6 = reference::logarithm(2.0) + reference::logarithm(3.0);
    // In "exchanged" the rows (0, 3) and (2, 0) change places, leaving the diagonal 2, 3 and one
    // exchange: -(2 * 3) = -6. In "singular" the pivot is 2 and the second one 4 * -0.5 + 2 = 0;
    // one exchange turns the product 2 * 0 into -0.0. In "zero before NaN" the product 0 * NaN is
    // NaN, but a zero pivot settles the logarithm's form as sign 0 and -inf.
    const Case cases[] = {
        {"empty", 0, {}, 1.0, 1.0, 0.0},
        {"one negative", 1, {-4.0}, -4.0, -1.0, reference::logarithm(4.0)},
        {"exchanged",
         2,
         {0.0, 2.0, 3.0, 0.0},
         -6.0,
         -1.0,
         reference::logarithm(2.0) + reference::logarithm(3.0)},
        {"diagonal", 2, {2.0, 0.0, 0.0, 3.0}, 6.0, 1.0, log6},
        {"singular", 2, {1.0, 2.0, 2.0, 4.0}, -0.0, 0.0, -inf},
        {"negative zero pivot", 2, {-0.0, 0.0, 0.0, 1.0}, -0.0, 0.0, -inf},
        {"NaN", 2, {nan, 1.0, 1.0, 1.0}, nan, nan, nan},
        {"infinite", 2, {inf, 0.0, 0.0, 2.0}, inf, 1.0, inf},
        {"zero before NaN", 2, {0.0, 0.0, 1.0, nan}, nan, 0.0, -inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Input a = Input::strided(c.n, c.n, c.a.data(), 1, c.n);
        // No case expects 7, so a result that was not written fails its comparison.
        double det = 7.0, sign = 7.0, logabsdet = 7.0;
        ASSERT_EQ(operations::determinant(one(a), {1, &det, 1}), Outcome::ok);
        ASSERT_EQ(operations::log_determinant(one(a), {1, &sign, 1}, {1, &logabsdet, 1}), Outcome::ok);
        EXPECT_TRUE(same_bits_as(det, c.det));
        EXPECT_TRUE(same_bits_as(sign, c.sign));
        EXPECT_TRUE(same_bits_as(logabsdet, c.logabsdet));
    }
}

// The worked example of docs/exactness.md, whose values the document's test
// replays: the library gives the same.
TEST(Lu, DocumentedExample)
{
    // The rows are (1, 2, 3), (4, 5, 6) and (7, 8, 10).
    const std::vector<double> a{1.0, 4.0, 7.0, 2.0, 5.0, 8.0, 3.0, 6.0, 10.0}; // by columns
    // The factors share one matrix: U on and above the diagonal, the multipliers of L below it. In
    // the first column 7 is the pivot, followed by 1/7 and 4/7, in that order because the second
    // step exchanges the two lower rows.
    const std::vector<double> factors{7.0,  0x1.2492492492492p-3, 0x1.2492492492492p-1,
                                      8.0,  0x1.b6db6db6db6dcp-1, 0x1.0000000000002p-1,
                                      10.0, 0x1.924924924924ap+0, -0x1.ffffffffffffap-2};
    const Input operand = Input::strided(3, 3, a.data(), 1, 3);
    std::vector<double> lu(9);
    std::vector<int> pivots(3);
    ASSERT_EQ(
        operations::lu_factor(one(operand), one(Output::strided(3, 3, lu.data(), 1, 3)), {pivots.data(), 0}),
        Outcome::ok);
    for (std::size_t e = 0; e < lu.size(); ++e)
        EXPECT_TRUE(same_bits_as(lu[e], factors[e])) << "element " << e;
    // Entry k is the row exchanged with row k at step k, counted from 0. Step 0 brings up the 7
    // from row 2; at step 1 the candidates are 5 - 32/7 = 0.43 and 2 - 8/7 = 0.86, so row 2 is
    // taken again; step 2 keeps its own row.
    EXPECT_EQ(pivots, (std::vector<int>{2, 2, 2}));
    double det = 0.0, sign = 0.0, logabsdet = 0.0;
    ASSERT_EQ(operations::determinant(one(operand), {1, &det, 1}), Outcome::ok);
    ASSERT_EQ(operations::log_determinant(one(operand), {1, &sign, 1}, {1, &logabsdet, 1}), Outcome::ok);
    // Two exchanges cancel, so the sign comes from the last diagonal element, near -0.5. The exact
    // determinant is -3; the expected bits are those the rounded steps lead to, not those of -3.
    EXPECT_TRUE(same_bits_as(det, -0x1.7fffffffffffcp+1));
    EXPECT_TRUE(same_bits_as(sign, -1.0));
    EXPECT_TRUE(same_bits_as(logabsdet, 0x1.193ea7aad0308p+0));
}

// Every operation computes in IEEE's default mode whatever the caller set, and
// gives the caller's mode back (where the processor has another rounding mode).
#if defined(FE_UPWARD)
TEST(Lu, CallersRoundingModeChangesNoBit)
{
    Generator generator(19);
    const Index n = 40;
    const Dense a = random_dense(generator, n, n, Values::random),
                b = random_dense(generator, n, 2, Values::random);
    // The expected factors and solution are computed before the rounding mode changes, since the
    // reference follows whatever mode is in force. The determinant's reference is computed further
    // down, after the mode is back to nearest.
    const reference::LuFactors want = reference::lu_factor(a);
    const Dense x_want = reference::lu_solve(want, b);
    const reference::LogDeterminant log_want = reference::slogdet(a);
    Stored operand(a, Layout::columns), factors(Dense(n, n), Layout::columns), right(b, Layout::columns),
        solution(Dense(n, 2), Layout::columns);
    std::vector<int> pivots(static_cast<std::size_t>(n));
    double det = 0.0, sign = 0.0, logabsdet = 0.0;
    // The mode is read back as well as set. The skipping path restores rounding to nearest first,
    // because the mode would otherwise carry over into the tests that run later in this process.
    if (std::fesetround(FE_UPWARD) != 0 || std::fegetround() != FE_UPWARD) {
        std::fesetround(FE_TONEAREST);
        GTEST_SKIP() << "the processor does not round upward";
    }
    // The outcomes are only collected here and checked once the mode is restored, so the
    // assertions and the reference do not run while rounding is upward. The four calls run in the
    // order written and read the same operand.
    const Outcome outcomes[] = {
        operations::lu_factor(one(operand.input()), one(factors.view()), {pivots.data(), 0}),
        operations::solve_lu(one(operand.input()), one(right.input()), one(solution.view()), nullptr),
        operations::determinant(one(operand.input()), {1, &det, 1}),
        operations::log_determinant(one(operand.input()), {1, &sign, 1}, {1, &logabsdet, 1}),
    };
    // Read before the reset on the next line, which would hide a mode that an operation had
    // changed.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(mode, FE_UPWARD) << "the caller's mode was not given back";
    for (const Outcome outcome : outcomes)
        EXPECT_EQ(outcome, Outcome::ok);
    EXPECT_TRUE(same_bits_as(factors.dense(), want.w));
    EXPECT_TRUE(same_bits_as(solution.dense(), x_want));
    EXPECT_TRUE(same_bits_as(det, reference::det(a)));
    EXPECT_TRUE(same_bits_as(sign, log_want.sign));
    EXPECT_TRUE(same_bits_as(logabsdet, log_want.logabsdet));
}
#endif

// The checks, in their order, before anything is written or read.
TEST(Lu, ShapesAreCheckedFirst)
{
    // Views of up to 4 x 4 fit in these 16 elements, with 4 between columns. The shapes that are
    // not negative stay within that.
    std::vector<double> m(16, 1.0), out(16, 0.0);
    std::vector<int> pivots{0, 1, 2, 3};
    const auto in = [&](Index rows, Index cols) { return one(Input::strided(rows, cols, m.data(), 1, 4)); };
    const auto to = [&](Index rows, Index cols) {
        return one(Output::strided(rows, cols, out.data(), 1, 4));
    };
    const PivotStack<int> p{pivots.data(), 0};
    // Views the same array as p. The pivot case below relies on the values 0, 1, 2, 3, so the
    // refused factorizations must not have written them.
    const PivotStack<const int> q{pivots.data(), 0};
    const InputStack negative_count{-1, Input::strided(2, 2, m.data(), 1, 4), 0};
    const OutputVector det{1, out.data(), 1}, two{2, out.data(), 1};
    struct Case {
        const char* name;
        Outcome got, want;
    };
    // The calls run while the table is built; the loop after it only compares. A shape of -2 x 2
    // is negative and not square, and out_of_range is expected, so the range check comes first. In
    // "solve pivot outside" the pivots start one further on, at 1 and 2, and row 2 does not exist
    // in a 2 x 2 matrix.
    const Case cases[] = {
        {"factor negative size", operations::lu_factor(in(-1, -1), to(-1, -1), p), Outcome::out_of_range},
        {"factor negative count", operations::lu_factor(negative_count, to(2, 2), p), Outcome::out_of_range},
        {"factor not square", operations::lu_factor(in(2, 3), to(2, 3), p), Outcome::not_square},
        {"factor result shape", operations::lu_factor(in(3, 3), to(3, 2), p), Outcome::sizes},
        {"solve negative size", operations::lu_solve(in(2, 2), q, in(2, -1), to(2, -1), nullptr),
         Outcome::out_of_range},
        {"solve not square", operations::lu_solve(in(2, 3), q, in(2, 1), to(2, 1), nullptr),
         Outcome::not_square},
        {"solve right side rows", operations::lu_solve(in(2, 2), q, in(3, 1), to(3, 1), nullptr),
         Outcome::sizes},
        {"solve result shape", operations::lu_solve(in(2, 2), q, in(2, 1), to(2, 2), nullptr),
         Outcome::sizes},
        {"solve pivot outside",
         operations::lu_solve(in(2, 2), {pivots.data() + 1, 0}, in(2, 1), to(2, 1), nullptr),
         Outcome::out_of_range},
        {"solve_lu not square", operations::solve_lu(in(3, 2), in(3, 1), to(3, 1), nullptr),
         Outcome::not_square},
        {"solve_lu result shape", operations::solve_lu(in(2, 2), in(2, 1), to(2, 3), nullptr),
         Outcome::sizes},
        {"det negative size", operations::determinant(in(-2, 2), det), Outcome::out_of_range},
        {"det not square", operations::determinant(in(1, 2), det), Outcome::not_square},
        {"det count", operations::determinant(in(2, 2), two), Outcome::sizes},
        {"slogdet not square", operations::log_determinant(in(2, 1), det, det), Outcome::not_square},
        {"slogdet count", operations::log_determinant(in(2, 2), det, two), Outcome::sizes},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
    // One look after all the calls suffices, as they share this buffer and nothing resets it to
    // zero.
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](double v) { return v == 0.0; }))
        << "a result was written";
}

// A test matrix: random, graded (rows scaled from 1 to 1e-12) or ill-conditioned
// (two reflectors around a diagonal from 1 down to 1 / cond).
Dense test_matrix(Generator& generator, Index n, const std::string& kind)
{
    Dense a = random_dense(generator, n, n, Values::random);
    if (kind == "graded") {
        // Row i is scaled by 10^(-12 i / n), so row 0 keeps its size and the last row comes close
        // to 1e-12: the factor is 10^-10.8 for n = 10 and 10^-11.92 for n = 150.
        for (Index i = 0; i < n; ++i)
            for (Index j = 0; j < n; ++j)
                a(i, j) *= std::pow(10.0, -12.0 * static_cast<double>(i) / static_cast<double>(n));
    } else if (kind != "random") {
        // Any kind other than "random", "graded" and "cond 1e15" ends up with 1e8. The random
        // elements drawn above are all overwritten in this branch.
        const double cond = kind == "cond 1e15" ? 1e15 : 1e8;
        std::vector<double> u(static_cast<std::size_t>(n)), v(u.size());
        for (Index i = 0; i < n; ++i) {
            u[static_cast<std::size_t>(i)] = generator.value(Values::random);
            v[static_cast<std::size_t>(i)] = generator.value(Values::random);
        }
        // The sum of squares without a root, which is what the reflectors divide by.
        const auto norm2 = [](const std::vector<double>& w) {
            double s = 0.0;
            for (const double e : w)
                s += e * e;
            return s;
        };
        const double uu = norm2(u), vv = norm2(v);
        // (I - 2uu^T/uu) D (I - 2vv^T/vv), D from 1 down to 1 / cond.
        std::vector<double> d(u.size());
        // The values fall evenly in the exponent: with cond = 1e8 and n = 10, d[0] is 1 and d[9]
        // is 1e-8. The maximum keeps the division defined for n = 1.
        for (Index i = 0; i < n; ++i)
            d[static_cast<std::size_t>(i)] =
                std::pow(cond, -static_cast<double>(i) / static_cast<double>(std::max<Index>(n - 1, 1)));
        // The number u^T D v, needed by the last term of each element. With it computed once, an
        // element takes constant time and no matrix product is formed.
        double udv = 0.0;
        for (Index i = 0; i < n; ++i)
            udv += u[static_cast<std::size_t>(i)] * d[static_cast<std::size_t>(i)] *
                   v[static_cast<std::size_t>(i)];
        for (Index i = 0; i < n; ++i)
            for (Index j = 0; j < n; ++j) {
                const double ui = u[static_cast<std::size_t>(i)], uj = u[static_cast<std::size_t>(j)],
                             vi = v[static_cast<std::size_t>(i)], vj = v[static_cast<std::size_t>(j)],
                             di = d[static_cast<std::size_t>(i)], dj = d[static_cast<std::size_t>(j)];
                // The product multiplied out: D, minus 2 u (u^T D) / uu, minus 2 (D v) v^T / vv,
                // plus 4 u (u^T D v) v^T / (uu vv). Reflectors are orthogonal, so apart from
                // rounding the singular values are those in d and the condition number is cond.
                a(i, j) = (i == j ? di : 0.0) - 2.0 * ui * uj * dj / uu - 2.0 * di * vi * vj / vv +
                          4.0 * ui * udv * vj / (uu * vv);
            }
    }
    return a;
}

// The largest column sum of absolute values. For a matrix of one column this is the vector's
// 1-norm, which is how the test below uses it for the solution and its residual.
double norm1(const Dense& m)
{
    double largest = 0.0;
    for (Index j = 0; j < m.cols; ++j) {
        long double s = 0.0L;
        for (Index i = 0; i < m.rows; ++i)
            s += std::fabs(static_cast<long double>(m(i, j)));
        largest = std::max(largest, static_cast<double>(s));
    }
    return largest;
}

// LAPACK's ratios: |PA - LU|_1 / (n |A|_1 eps) and |b - Ax|_1 / (n |A|_1 |x|_1 eps),
// at most 30 for a backward stable factorization and solve.
TEST(LuAccuracy, ResidualRatiosAreSmall)
{
    constexpr double eps = std::numeric_limits<double>::epsilon();
    Generator generator(13);
    for (const std::string kind : {"random", "graded", "cond 1e8", "cond 1e15"})
        for (const Index n : {Index{10}, Index{100}, Index{150}}) {
            SCOPED_TRACE(kind + " n " + std::to_string(n));
            const Dense a = test_matrix(generator, n, kind);
            Stored lu(a, Layout::columns);
            std::vector<int> pivots(static_cast<std::size_t>(n));
            ASSERT_EQ(operations::lu_factor(one(lu.input()), one(lu.view()), {pivots.data(), 0}),
                      Outcome::ok);
            const Dense f = lu.dense();
            Dense pa = a;
            // The pivots are successive exchanges, not a permutation, so they must be applied in
            // increasing k. An entry equal to k swaps a row with itself and changes nothing.
            for (Index k = 0; k < n; ++k)
                for (Index j = 0; j < n; ++j)
                    std::swap(pa(k, j), pa(pivots[static_cast<std::size_t>(k)], j));
            Dense residual(n, n);
            for (Index j = 0; j < n; ++j)
                for (Index i = 0; i < n; ++i) {
                    long double s = pa(i, j);
                    // L has zeros right of its diagonal and U below its own, so the terms end at
                    // min(i, j). The unit diagonal of L is not stored, as f(i, i) belongs to U;
                    // hence the 1.0 at t == i. For i = 1, j = 2 the sum is f(1, 0) * f(0, 2) + 1 *
                    // f(1, 2).
                    for (Index t = 0; t <= std::min(i, j); ++t)
                        s -= static_cast<long double>(t == i ? 1.0 : f(i, t)) * f(t, j);
                    residual(i, j) = static_cast<double>(s);
                }
            // Taken of a, not of pa: exchanging rows does not change a column's sum.
            const double a_norm = norm1(a);
            EXPECT_LE(norm1(residual) / (static_cast<double>(n) * a_norm * eps), 30.0) << "factors";

            const Dense b = random_dense(generator, n, 1, Values::random);
            Stored x(b, Layout::columns);
            // Starts again from a, stored by rows this time, and solves in place. The temporary
            // operand lives until the call has returned, which is as long as its view is used.
            ASSERT_EQ(operations::solve_lu(one(Stored(a, Layout::rows).input()), one(x.input()),
                                           one(x.view()), nullptr),
                      Outcome::ok);
            const Dense solution = x.dense();
            Dense r(n, 1);
            for (Index i = 0; i < n; ++i) {
                // Uses b itself, since x no longer holds the right side. The sum is kept in long
                // double so that less of the measured residual comes from the measuring.
                long double s = b(i, 0);
                for (Index j = 0; j < n; ++j)
                    s -= static_cast<long double>(a(i, j)) * solution(j, 0);
                r(i, 0) = static_cast<double>(s);
            }
            // This bounds the residual and not the error of the solution, which is why the same
            // limit can hold for a condition number of 1e15.
            EXPECT_LE(norm1(r) / (static_cast<double>(n) * a_norm * norm1(solution) * eps), 30.0)
                << "solution";
        }
}

// Arguments across the whole range: subnormals, powers of two, 1 and its
// neighbours, the reduction's edge at sqrt(2), random ones at every exponent.
std::vector<double> logarithm_arguments()
{
    // The hexadecimal constants are the two neighbouring doubles around sqrt(2), the exact value
    // lying between them, and the same pair halved, around sqrt(1/2).
    std::vector<double> x{std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::max(),
                          1.0,
                          std::nextafter(1.0, 0.0),
                          std::nextafter(1.0, 2.0),
                          0x1.6a09e667f3bccp+0,
                          0x1.6a09e667f3bcdp+0,
                          0x1.6a09e667f3bcdp-1,
                          0x1.6a09e667f3bccp-1,
                          2.718281828459045,
                          0.1,
                          10.0};
    // Each power of two a double can hold, from the smallest subnormal, 2^-1074, to 2^1023.
    for (int e = -1074; e <= 1023; ++e)
        x.push_back(std::ldexp(1.0, e));
    Generator generator(17);
    // Every third exponent, 700 of them, with 20 arguments each. Below 2^-1022 ldexp rounds to the
    // few bits a subnormal has left, so some arguments there can coincide.
    for (int e = -1074; e <= 1023; e += 3)
        for (int t = 0; t < 20; ++t)
            x.push_back(std::ldexp(1.0 + std::fabs(generator.value(Values::random)), e));
    // Close to 1 the logarithm is close to 0, so a tiny absolute error is already many units in
    // the last place; these arguments therefore get the densest sampling.
    for (int t = 0; t < 20000; ++t)
        x.push_back(1.0 + generator.value(Values::random) * 0x1p-10);
    return x;
}

TEST(Logarithm, LiteralOrderAndSpecialValues)
{
    for (const double x : logarithm_arguments())
        ASSERT_TRUE(same_bits_as(operations::logarithm(x), reference::logarithm(x))) << support::hex(x);
    struct Case {
        double x, log;
    };
    // Both zeros give -inf, although -0.0 carries a sign like the negative numbers, which give
    // NaN.
    const Case cases[] = {{1.0, 0.0},  {0.0, -inf}, {-0.0, -inf}, {inf, inf},
                          {-1.0, nan}, {-inf, nan}, {nan, nan}};
    for (const Case& c : cases)
        EXPECT_TRUE(same_bits_as(operations::logarithm(c.x), c.log)) << c.x;
}

// Within 2 units in the last place of the exact value (the goal being 1)
// everywhere, measured against the C library's log in long double, which is wider
// than double on most machines, so that its own error counts for little.
TEST(Logarithm, WithinTwoUnitsInTheLastPlace)
{
    long double worst = 0.0L;
    double worst_at = 0.0;
    for (const double x : logarithm_arguments()) {
        const long double want = std::log(static_cast<long double>(x));
        const double got = operations::logarithm(x), nearest = static_cast<double>(want);
        // The logarithm is zero only at x = 1, where the spacing of doubles around 0 would be no
        // useful unit; the result must be exactly zero instead.
        if (nearest == 0.0) {
            EXPECT_EQ(got, 0.0);
            continue;
        }
        // The distance to the next double away from zero. For a logarithm near 709.8, as at the
        // largest double, it is 2^-43.
        const double ulp = std::nextafter(std::fabs(nearest), inf) - std::fabs(nearest);
        const long double error = std::fabs(static_cast<long double>(got) - want) / ulp;
        // Only the worst error and its argument are kept, so a failure is reported once, with the
        // argument that shows it best.
        if (error > worst) {
            worst = error;
            worst_at = x;
        }
    }
    EXPECT_LE(worst, 2.0L) << "at " << support::hex(worst_at);
}

} // namespace
