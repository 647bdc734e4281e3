// The Householder QR factorization, the products by Q and Q^T and the
// least-squares solution against their literal order (support/qr_reference.hpp),
// bit for bit: through every kernel table this CPU runs on shapes across the
// strips, on special values, in every layout and in batches; then the operations'
// checks and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kernels/kernel_table.hpp"
#include "operations/qr.hpp"
#include "operations/qr/householder.hpp"
#include "support/bits.hpp"
#include "support/generate.hpp"
#include "support/qr_reference.hpp"

namespace ops = tarnvell::operations;
using support::Generator;
using support::Values;
using tarnvell::kernels::HouseholderKernels;
using tarnvell::kernels::KernelTable;

namespace {

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
// What a result the operation must not write holds before the call.
const double untouched = 0x1.5555p-3;

::testing::AssertionResult same_bits_as(const reference::Mat& got, const reference::Mat& want)
{
    // The loops below index got by want's dimensions, so the shapes must agree before any element
    // is read; a smaller got would be read past its end.
    if (got.rows != want.rows || got.cols != want.cols)
        return ::testing::AssertionFailure() << "shape " << got.rows << "x" << got.cols;
    // The comparison stops at the first differing element, taken column by column, so the message
    // names the earliest column that went wrong.
    for (int j = 0; j < want.cols; ++j)
        for (int i = 0; i < want.rows; ++i)
            if (!support::same_bits(got.at(i, j), want.at(i, j)))
                return ::testing::AssertionFailure()
                       << "element (" << i << ", " << j << "): got " << support::hex(got.at(i, j))
                       << ", want " << support::hex(want.at(i, j));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult same_bits_as(const reference::Vec& got, const reference::Vec& want)
{
    // Sizes come first for the same reason as in the matrix overload: got is indexed by want's
    // size, without a bounds check.
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << "size " << got.size();
    for (std::size_t i = 0; i < want.size(); ++i)
        if (!support::same_bits(got[i], want[i]))
            return ::testing::AssertionFailure() << "element " << i << ": got " << support::hex(got[i])
                                                 << ", want " << support::hex(want[i]);
    return ::testing::AssertionSuccess();
}

// Collects a pointer to each column of m in the caller's table and builds the view from that
// table. The table must be empty on entry, because the pointers are appended while the view starts
// at its first entry. Its data() is taken after the last push_back, so growth cannot leave the
// view with a stale pointer. Both m and the table have to outlive the view.
ops::Input view_of(const reference::Mat& m, std::vector<const double*>& table)
{
    for (const reference::Vec& c : m.columns)
        table.push_back(c.data());
    return ops::Input::table(m.rows, m.cols, table.data());
}

// The writable counterpart: the pointers lead into m's own columns, so what an operation writes
// through the view lands in m. The same rules on the table and on lifetimes hold.
ops::Output view_of(reference::Mat& m, std::vector<double*>& table)
{
    for (reference::Vec& c : m.columns)
        table.push_back(c.data());
    return ops::Output::table(m.rows, m.cols, table.data());
}

// The factorization through one kernel variant's strips.
reference::Factorization factor_with(const HouseholderKernels& kernels, const reference::Mat& a)
{
    // There is one tau for each reflector, min(rows, cols) of them: 3 for a 5x3 matrix and 3 for a
    // 3x5 one.
    reference::Factorization f{reference::Mat(a.rows, a.cols),
                               reference::Vec(static_cast<std::size_t>(std::min(a.rows, a.cols)))};
    // The pointer tables are named locals so that they live through the whole call that uses the
    // views built on them.
    std::vector<const double*> a_table;
    std::vector<double*> qr_table;
    ops::qr::Strips(kernels, a.rows)
        .factor(view_of(a, a_table), view_of(f.qr, qr_table), {reference::size(f.tau), f.tau.data(), 1});
    return f;
}

// Points into f.tau with stride 1 and copies nothing, so f must outlive the returned vector.
ops::InputVector tau_of(const reference::Factorization& f)
{
    return {reference::size(f.tau), f.tau.data(), 1};
}

// Takes c by value because the product is formed in place: the copy is overwritten and returned,
// and the caller's c stays as it was for the other value of transpose. c must have as many rows as
// f.qr, since the strips are set up from c.rows.
reference::Mat multiply_with(const HouseholderKernels& kernels, const reference::Factorization& f,
                             bool transpose, reference::Mat c)
{
    std::vector<const double*> qr_table;
    std::vector<double*> c_table;
    ops::qr::Strips(kernels, c.rows)
        .multiply(view_of(f.qr, qr_table), tau_of(f), transpose, view_of(c, c_table));
    return c;
}

std::string shape(int m, int n) { return std::to_string(m) + "x" + std::to_string(n); }

// Shapes tall, square and wide, on both sides of one, two and three strips of every
// variant (8, 16 and 32 columns).
const int shapes[][2] = {{1, 1},   {1, 5},   {6, 1},   {3, 2},   {2, 3},   {8, 8},   {9, 7},   {7, 9},
                         {17, 16}, {16, 17}, {33, 33}, {40, 31}, {31, 40}, {70, 65}, {65, 70}, {100, 3}};

const Values all_values[] = {Values::random, Values::integers, Values::special, Values::zeros, Values::huge};

TEST(QrKernels, FactorizationAndProductsMatchTheLiteralOrder)
{
    // One generator runs through all the loops, so each kernel table gets matrices of its own; the
    // reference result is therefore computed inside the innermost loop and cannot be shared
    // between tables.
    Generator gen(3);
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (const auto& s : shapes)
            for (Values kind : all_values) {
                const int m = s[0], n = s[1];
                SCOPED_TRACE(std::string(table.name) + " " + shape(m, n) + " " + support::name(kind));
                const reference::Mat a = gen.mat(m, n, kind);
                const reference::Factorization want = reference::qr(a);
                const reference::Factorization got = factor_with(table.householder, a);
                EXPECT_TRUE(same_bits_as(got.qr, want.qr));
                EXPECT_TRUE(same_bits_as(got.tau, want.tau));
                // The formula spreads the number of columns of c over 1 to 37: an 8x8 matrix gives
                // 64 % 37 + 1 = 28, a 100x3 one gives 703 % 37 + 1 = 1.
                const reference::Mat c = gen.mat(m, (m * 7 + n) % 37 + 1, kind);
                // The products start from the reference factorization, not from got, so an error
                // in the factorization does not show up again as an error in the products.
                for (bool transpose : {false, true})
                    EXPECT_TRUE(same_bits_as(multiply_with(table.householder, want, transpose, c),
                                             reference::multiply(want, transpose, c)))
                        << (transpose ? "Q^T c" : "Q c");
            }
}

// Columns that make the factorization's branches: a column already zero below the
// diagonal (+0.0 or -0.0) leaves tau 0 and skips its reflector, whose R(k, k) keeps
// the sign of its zero; a NaN or an infinity reaches the norm; magnitudes whose
// squares overflow or underflow must not reach it.
TEST(QrKernels, SpecialColumns)
{
    // The elements are listed column after column, and the number of columns follows from the
    // length of the list, which must be a multiple of rows.
    struct Case {
        const char* name;
        int rows;
        std::vector<double> by_columns;
    };
    const Case cases[] = {
        {"a zero column", 3, {1, 2, 3, 0, 0, 0, 4, 5, 7}},
        {"-0.0 below the diagonal", 3, {-0.0, -0.0, 0.0, 1, 2, 3, 5, 6, -0.0}},
        {"upper triangular", 3, {2, 0, 0, -1, 3, 0, 4, 5, 6}},
        {"a NaN", 3, {1, nan, 3, 4, 5, 6, 7, 8, 10}},
        {"an infinity", 3, {1, inf, 3, 4, 5, 6, 7, 8, 10}},
        {"minus infinity on the diagonal", 3, {-inf, 2, 3, 4, 5, 6, 7, 8, 10}},
        {"near 1e+300", 4, {3e300, -4e300, 1e300, 2e300, 1e300, 5e300, -2e300, 7e300}},
        {"near 1e-300", 4, {3e-300, -4e-300, 1e-300, 2e-300, 1e-300, 5e-300, -2e-300, 7e-300}},
        {"denormals", 3, {4e-320, 3e-320, 0, 1e-310, -2e-315, 5e-324}},
    };
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(table.name) + " " + c.name);
            // Nine values in 3 rows make 3 columns, eight values in 4 rows make 2. The division
            // would silently drop an incomplete last column.
            const int cols = static_cast<int>(c.by_columns.size()) / c.rows;
            reference::Mat a(c.rows, cols);
            for (int j = 0; j < cols; ++j)
                for (int i = 0; i < c.rows; ++i)
                    a.at(i, j) = c.by_columns[static_cast<std::size_t>(j * c.rows + i)];
            const reference::Factorization want = reference::qr(a);
            const reference::Factorization got = factor_with(table.householder, a);
            EXPECT_TRUE(same_bits_as(got.qr, want.qr));
            EXPECT_TRUE(same_bits_as(got.tau, want.tau));
        }
    // The loop above only compares with the reference, so this pins the reference itself: a column
    // of zeros must give a tau of +0.0, not merely the same value on both sides.
    const reference::Factorization zero_column = reference::qr(reference::Mat(3, 1));
    EXPECT_TRUE(support::same_bits_as(zero_column.tau[0], 0.0));
}

// Zero columns, which stay zero under every reflector, among others across several
// strips: the passes skip their reflectors (tau 0) and take the dots of the next
// one afresh, in the factorization and in the products.
TEST(QrKernels, SkippedReflectorsAcrossStrips)
{
    Generator gen(4);
    // With 40 columns the matrix spans five strips of 8, and more than one strip of 16 or of 32.
    reference::Mat a = gen.mat(45, 40, Values::random);
    // The positions cover the first column, a lone one inside a strip, and runs of two and three.
    // Counted from column 0 in strips of 8, columns 0 and 5 fall in the first strip, 17 and 18 in
    // the third and 33 to 35 in the fifth; in strips of 32, the last three fall in the second.
    for (int j : {0, 5, 17, 18, 33, 34, 35})
        a.columns[static_cast<std::size_t>(j)].assign(45, 0.0);
    const reference::Factorization want = reference::qr(a);
    // Checks the premise of the test: if these columns did not get a tau of +0.0, no reflector
    // would be skipped and the comparisons below would pass without covering that path. Hence
    // ASSERT, which ends the test.
    for (int j : {0, 5, 17, 18, 33, 34, 35})
        ASSERT_TRUE(support::same_bits_as(want.tau[static_cast<std::size_t>(j)], 0.0));
    const reference::Mat c = gen.mat(45, 21, Values::random);
    for (const KernelTable& table : tarnvell::kernels::available_kernels()) {
        SCOPED_TRACE(table.name);
        const reference::Factorization got = factor_with(table.householder, a);
        EXPECT_TRUE(same_bits_as(got.qr, want.qr));
        EXPECT_TRUE(same_bits_as(got.tau, want.tau));
        for (bool transpose : {false, true})
            EXPECT_TRUE(same_bits_as(multiply_with(table.householder, want, transpose, c),
                                     reference::multiply(want, transpose, c)))
                << (transpose ? "Q^T c" : "Q c");
    }
}

// The norm against values known exactly: no overflow at 1e+300, no underflow at
// 1e-300, and its special cases.
TEST(QrNorm, KnownValues)
{
    struct Case {
        std::vector<double> x;
        double norm;
    };
    // The exact norm of four equal elements is twice one of them, which places the range cases:
    // four times 1e308 gives 2e308, beyond the largest double, hence infinity, while four times
    // 0.5e308 gives 1e308, which fits although the squares do not. Four times the smallest
    // denormal gives 1e-323. A NaN wins over an infinity whichever comes first.
    const Case cases[] = {
        {{}, 0.0},
        {{-0.0, -0.0}, 0.0},
        {{3, -4}, 5},
        {{3e300, -4e300}, 5e300},
        {{-3e-300, 4e-300}, 5e-300},
        {{1e308, 1e308, 1e308, 1e308}, inf},
        {{0.5e308, 0.5e308, 0.5e308, 0.5e308}, 1e308},
        {{5e-324, 5e-324, 5e-324, 5e-324}, 1e-323},
        {{1, inf, 2}, inf},
        {{-inf, 1}, inf},
        {{1, nan, inf}, nan},
        {{inf, nan}, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.x));
        const double got = ops::qr::norm2(c.x.data(), reference::size(c.x), 1);
        // The bit comparison ties the norm to the reference; the check after it ties both to a
        // value known independently, so an error common to the two would still show.
        EXPECT_TRUE(support::same_bits_as(got, reference::norm2(c.x)));
        // Infinities and NaN need a comparison of their own, because the difference that
        // EXPECT_NEAR takes would be NaN for them. For finite norms the tolerance is relative:
        // about 1.1e-15 for a norm of 5, and zero for the norms 0 and 1e-323, where the product is
        // zero or underflows, so those must match exactly.
        if (std::isnan(c.norm) || std::isinf(c.norm))
            EXPECT_TRUE(support::same_bits_as(got, c.norm));
        else
            EXPECT_NEAR(got, c.norm, c.norm * 0x1p-52) << support::hex(got);
    }
}

// count matrices of one shape laid out in one buffer, matrix t from element
// t * step, the rest of the buffer holding untouched.
struct Layout {
    // Goes into the trace of a failure; form is what selects the strides in lay_out.
    const char* name;
    int form; // by columns, by rows, by columns backwards, every other row by columns
};
const Layout layouts[] = {{"by columns", 0}, {"by rows", 1}, {"backwards", 2}, {"every other row", 3}};

// Owns the buffer and describes where the elements lie in it. The stacks it hands out point into
// that buffer, so they hold only while this object lives and its buffer is not reassigned.
struct LaidOut {
    int count, rows, cols;
    // first is the offset of element (0, 0) of matrix 0, which is not the start of the buffer when
    // the strides are negative. All four are signed so that a layout can run backwards.
    std::ptrdiff_t first, row_stride, col_stride, step;
    std::vector<double> buffer;

    // T is const double for an operand and double for a result. Both kinds of stack can be taken
    // from one object, which is how the in-place test gives an operation the same memory to read
    // and to write.
    template <class T> ops::Stack<T> stack()
    {
        return {count, ops::MatrixView<T>::strided(rows, cols, buffer.data() + first, row_stride, col_stride),
                step};
    }
    // Follows the same strides as the view from stack(), so the tests find an element where the
    // operation was told it is. For a 2x3 matrix laid out backwards, first is 5 and the strides
    // are -1 and -2, so element (1, 2) of matrix 0 is at 5 - 1 - 4 = 0.
    double& at(int t, int i, int j)
    {
        return buffer[static_cast<std::size_t>(first + t * step + i * row_stride + j * col_stride)];
    }
    // Copies matrix t out of its layout into the reference form, so that one comparison serves all
    // the layouts.
    reference::Mat matrix(int t)
    {
        reference::Mat m(rows, cols);
        for (int j = 0; j < cols; ++j)
            for (int i = 0; i < rows; ++i)
                m.at(i, j) = at(t, i, j);
        return m;
    }
};

LaidOut lay_out(int count, int rows, int cols, const Layout& layout)
{
    const std::ptrdiff_t r = rows, c = cols, size = r * c;
    // The default is form 0, by columns. The step is one more than the matrix's size, which leaves
    // an unused element between neighbours in a batch, so a step wrongly taken as rows * cols
    // would read or write the wrong elements.
    LaidOut l{count, rows, cols, 0, 1, r, size + 1, {}};
    if (layout.form == 1)
        l.row_stride = c, l.col_stride = 1;
    // Element (0, 0) sits at the end of the matrix's block and both strides are negative, so the
    // block holds the same elements in reverse order.
    if (layout.form == 2)
        l.first = size - 1, l.row_stride = -1, l.col_stride = -r;
    // Rows take alternate elements, so a column spans twice its length. A 2x3 matrix uses elements
    // 0, 2, 4, 6, 8 and 10, and the next one starts at 13.
    if (layout.form == 3)
        l.row_stride = 2, l.col_stride = 2 * r, l.step = 2 * size + 1;
    // The step is at least 1 even for a matrix without elements, so the lower bound of one element
    // matters only when count is below 1.
    l.buffer.assign(static_cast<std::size_t>(std::max<std::ptrdiff_t>(count * l.step, 1)), untouched);
    return l;
}

// Needs at least one matrix, and all of them in the shape of the first, which sets the layout. The
// elements between and around them keep the value untouched.
LaidOut lay_out(const std::vector<reference::Mat>& ms, const Layout& layout)
{
    LaidOut l = lay_out(static_cast<int>(ms.size()), ms[0].rows, ms[0].cols, layout);
    for (int t = 0; t < l.count; ++t)
        for (int j = 0; j < l.cols; ++j)
            for (int i = 0; i < l.rows; ++i)
                l.at(t, i, j) = ms[static_cast<std::size_t>(t)].at(i, j);
    return l;
}

// Reads column 0 of matrix t, since the tests lay out tau, and the residuals too, as matrices of
// one column.
reference::Vec tau_of(LaidOut& tau, int t)
{
    reference::Vec v;
    for (int i = 0; i < tau.rows; ++i)
        v.push_back(tau.at(t, i, 0));
    return v;
}

// Every layout of the operand and of the result, a batch of two, and the result
// written over the operand itself.
TEST(QrOperations, FactorizationInEveryLayoutAndInPlace)
{
    Generator gen(5);
    // Only the first entry names its type: it fixes the element type of the braced list, and the
    // other entries convert to it.
    for (const auto& s : {std::vector<int>{7, 5}, {5, 7}, {40, 19}}) {
        const int m = s[0], n = s[1], k = std::min(m, n);
        // The two matrices of the batch differ, so a result written at the wrong step or in the
        // wrong order cannot match.
        const std::vector<reference::Mat> a{gen.mat(m, n, Values::special), gen.mat(m, n, Values::random)};
        const reference::Factorization want[] = {reference::qr(a[0]), reference::qr(a[1])};
        for (const Layout& from : layouts)
            for (const Layout& into : layouts) {
                SCOPED_TRACE(shape(m, n) + " from " + from.name + " into " + into.name);
                LaidOut operand = lay_out(a, from), result = lay_out(2, m, n, into),
                        tau = lay_out(2, k, 1, into);
                ASSERT_EQ(ops::qr_factor(operand.stack<const double>(), result.stack<double>(),
                                         tau.stack<double>()),
                          ops::Outcome::ok);
                for (int t = 0; t < 2; ++t) {
                    EXPECT_TRUE(same_bits_as(result.matrix(t), want[t].qr));
                    EXPECT_TRUE(same_bits_as(tau_of(tau, t), want[t].tau));
                    // Outside the in-place case, the operand must come back unchanged.
                    EXPECT_TRUE(same_bits_as(operand.matrix(t), a[static_cast<std::size_t>(t)]));
                }
            }
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(shape(m, n) + " in place " + layout.name);
            // The operand and the result below are both stacks over w, so the factorization
            // replaces the matrix it reads; tau still has storage of its own.
            LaidOut w = lay_out(a, layout), tau = lay_out(2, k, 1, layout);
            ASSERT_EQ(ops::qr_factor(w.stack<const double>(), w.stack<double>(), tau.stack<double>()),
                      ops::Outcome::ok);
            for (int t = 0; t < 2; ++t) {
                EXPECT_TRUE(same_bits_as(w.matrix(t), want[t].qr));
                EXPECT_TRUE(same_bits_as(tau_of(tau, t), want[t].tau));
            }
        }
    }
}

TEST(QrOperations, ProductsInEveryLayout)
{
    Generator gen(6);
    // Each entry is m, n and the number of columns p of the matrix multiplied by Q or Q^T.
    for (const auto& s : {std::vector<int>{9, 4, 3}, {4, 9, 20}, {37, 37, 1}}) {
        const int m = s[0], n = s[1], p = s[2];
        const reference::Factorization f = reference::qr(gen.mat(m, n, Values::random));
        const std::vector<reference::Mat> c{gen.mat(m, p, Values::special)};
        for (const Layout& factors : layouts)
            for (const Layout& product : layouts)
                for (bool transpose : {false, true}) {
                    SCOPED_TRACE(shape(m, n) + " factors " + factors.name + ", c " + product.name +
                                 (transpose ? " Q^T c" : " Q c"));
                    // The zero matrix gives tau its shape; the loop below then copies the values
                    // in through the layout.
                    LaidOut qr = lay_out({f.qr}, factors),
                            tau = lay_out({reference::Mat(std::min(m, n), 1)}, factors);
                    for (int i = 0; i < tau.rows; ++i)
                        tau.at(0, i, 0) = f.tau[static_cast<std::size_t>(i)];
                    // Laid out afresh for each product, because qr_multiply overwrites its
                    // operand.
                    LaidOut result = lay_out(c, product);
                    ASSERT_EQ(ops::qr_multiply(qr.stack<const double>(), tau.stack<const double>(), transpose,
                                               result.stack<double>()),
                              ops::Outcome::ok);
                    EXPECT_TRUE(same_bits_as(result.matrix(0), reference::multiply(f, transpose, c[0])));
                }
    }
}

// The least-squares solutions and residuals, tall and square, in every layout; the
// residuals asked for or not.
TEST(LeastSquares, MatchesTheLiteralOrder)
{
    Generator gen(7);
    // Each entry is m, n and the number of right sides k. The last one has no columns, so its
    // solution has no elements.
    for (const auto& s :
         {std::vector<int>{1, 1, 1}, {5, 3, 2}, {9, 9, 3}, {40, 17, 20}, {23, 1, 4}, {6, 0, 2}}) {
        const int m = s[0], n = s[1], k = s[2];
        for (Values kind : all_values) {
            const std::vector<reference::Mat> a{gen.mat(m, n, kind)}, b{gen.mat(m, k, kind)};
            const reference::LeastSquares want = reference::lstsq(a[0], b[0]);
            for (const Layout& layout : layouts) {
                SCOPED_TRACE(shape(m, n) + " k=" + std::to_string(k) + " " + support::name(kind) + " " +
                             layout.name);
                LaidOut a_laid = lay_out(a, layout), b_laid = lay_out(b, layout);
                LaidOut x = lay_out(1, n, k, layout), residuals = lay_out(1, k, 1, layout);
                const ops::OutputStack sums = residuals.stack<double>();
                // Starts at a value that is no index, so the check for 0 below shows that the
                // operation set it.
                ops::Index failed = -1;
                const ops::Outcome outcome =
                    ops::least_squares(a_laid.stack<const double>(), b_laid.stack<const double>(),
                                       x.stack<double>(), &sums, &failed);
                // Some kinds make a matrix of deficient rank, zeros for one. The reference decides
                // which, and then only the outcome and the index are compared, 0 being the one
                // matrix of the stack.
                if (want.rank_deficient) {
                    EXPECT_EQ(outcome, ops::Outcome::rank_deficient);
                    EXPECT_EQ(failed, 0);
                    continue;
                }
                ASSERT_EQ(outcome, ops::Outcome::ok);
                EXPECT_TRUE(same_bits_as(x.matrix(0), want.x));
                EXPECT_TRUE(same_bits_as(tau_of(residuals, 0), want.residuals));
                // Solved again into fresh storage without asking for residuals, which must not
                // change a bit of the solution.
                LaidOut x_alone = lay_out(1, n, k, layout);
                ASSERT_EQ(ops::least_squares(a_laid.stack<const double>(), b_laid.stack<const double>(),
                                             x_alone.stack<double>(), nullptr, nullptr),
                          ops::Outcome::ok);
                EXPECT_TRUE(same_bits_as(x_alone.matrix(0), want.x));
            }
        }
    }
}

// A zero reaches R's diagonal in the first, a middle or the last column of the
// second matrix of three (upper triangular operands, which no reflector changes):
// rank deficient at index 1, the first solution written, the others not. More
// columns than rows: rank deficient at index 0 before anything.
TEST(LeastSquares, RankDeficientMatrixInABatch)
{
    Generator gen(8);
    const int m = 6, n = 4, k = 2;
    for (int zero_at : {0, 2, n - 1}) {
        SCOPED_TRACE("zero at column " + std::to_string(zero_at));
        std::vector<reference::Mat> a{gen.mat(m, n, Values::random), reference::Mat(m, n),
                                      gen.mat(m, n, Values::random)};
        // Builds 2.0 on the diagonal and 1.0 above it, with -0.0 at zero_at: for zero_at 2 the
        // diagonal is 2, 2, -0.0, 2. The negative sign checks that a zero of either sign counts as
        // rank deficient.
        for (int j = 0; j < n; ++j)
            for (int i = 0; i <= j; ++i)
                a[1].at(i, j) = i == j ? (j == zero_at ? -0.0 : 2.0) : 1.0;
        const std::vector<reference::Mat> b{gen.mat(m, k, Values::random), gen.mat(m, k, Values::random),
                                            gen.mat(m, k, Values::random)};
        LaidOut a_laid = lay_out(a, layouts[0]), b_laid = lay_out(b, layouts[0]),
                x = lay_out(3, n, k, layouts[1]);
        ops::Index failed = -1;
        EXPECT_EQ(ops::least_squares(a_laid.stack<const double>(), b_laid.stack<const double>(),
                                     x.stack<double>(), nullptr, &failed),
                  ops::Outcome::rank_deficient);
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(same_bits_as(x.matrix(0), reference::lstsq(a[0], b[0]).x));
        // Stands for a solution never written: its elements hold the value lay_out filled x with.
        reference::Mat unwritten(n, k);
        for (reference::Vec& column : unwritten.columns)
            column.assign(column.size(), untouched);
        for (int t : {1, 2})
            EXPECT_TRUE(same_bits_as(x.matrix(t), unwritten)) << "matrix " << t << " written";
        EXPECT_TRUE(reference::lstsq(a[1], b[1]).rank_deficient);
    }
    // Both matrices are 3x4, so the index expected is that of the first. Their elements do not
    // matter, since the shape alone decides.
    LaidOut wide = lay_out(2, 3, 4, layouts[0]), b = lay_out(2, 3, 1, layouts[0]),
            x = lay_out(2, 4, 1, layouts[0]);
    ops::Index failed = -1;
    EXPECT_EQ(ops::least_squares(wide.stack<const double>(), b.stack<const double>(), x.stack<double>(),
                                 nullptr, &failed),
              ops::Outcome::rank_deficient);
    EXPECT_EQ(failed, 0);
}

// The shape checks, in their order, before any arithmetic: no result is written.
TEST(QrOperations, ShapeChecks)
{
    // m and n give the operand's shape, count its number of matrices, and other_count the number
    // in the result and in tau. The same row drives the factorization and then the product.
    struct Shapes {
        const char* name;
        int count, m, n, result_rows, result_cols, tau_rows, other_count;
        ops::Outcome factor, product; // the product by Q^T of a result_rows x 4 matrix
    };
    // Where the two outcomes differ, the reason is that the product's matrix has 4 columns
    // whatever result_cols says, so a wrong result_cols is an error for the factorization alone.
    const Shapes factor_cases[] = {
        {"negative count", -1, 3, 2, 3, 2, 2, -1, ops::Outcome::out_of_range, ops::Outcome::out_of_range},
        {"negative rows", 1, -3, 2, -3, 2, 2, 1, ops::Outcome::out_of_range, ops::Outcome::out_of_range},
        {"result of other rows", 1, 3, 2, 2, 2, 2, 1, ops::Outcome::sizes, ops::Outcome::sizes},
        {"result of other columns", 1, 3, 2, 3, 3, 2, 1, ops::Outcome::sizes, ops::Outcome::ok},
        {"tau of other size", 1, 3, 2, 3, 2, 3, 1, ops::Outcome::sizes, ops::Outcome::sizes},
        {"results of other count", 2, 3, 2, 3, 2, 2, 1, ops::Outcome::sizes, ops::Outcome::sizes},
        {"no matrix", 0, 3, 2, 3, 2, 2, 0, ops::Outcome::ok, ops::Outcome::ok},
        {"no column", 1, 3, 0, 3, 0, 0, 1, ops::Outcome::ok, ops::Outcome::ok},
    };
    std::vector<double> a(64, 1.0), result(64, untouched), tau(64, untouched);
    // Looks at both buffers as they are when it is called, so they must hold untouched before the
    // operation under test. Exact comparison is right here, as the value is stored and never
    // computed.
    const auto unwritten = [&] {
        return std::all_of(result.begin(), result.end(), [](double x) { return x == untouched; }) &&
               std::all_of(tau.begin(), tau.end(), [](double x) { return x == untouched; });
    };
    for (const Shapes& c : factor_cases) {
        SCOPED_TRACE(c.name);
        const ops::InputStack in{c.count, ops::Input::strided(c.m, c.n, a.data(), 1, 3), 6};
        const ops::OutputStack out{
            c.other_count, ops::Output::strided(c.result_rows, c.result_cols, result.data(), 1, 3), 9};
        // tau is a single column, so its column stride is never used to reach another one and can
        // be 0.
        const ops::OutputStack factors{c.other_count, ops::Output::strided(c.tau_rows, 1, tau.data(), 1, 0),
                                       3};
        EXPECT_EQ(ops::qr_factor(in, out, factors), c.factor);
        if (c.factor != ops::Outcome::ok)
            EXPECT_TRUE(unwritten());
        // The product takes its tau from the buffer of ones; only its outcome is checked, not its
        // values.
        const ops::InputStack product_tau{c.other_count, ops::Input::strided(c.tau_rows, 1, a.data(), 1, 0),
                                          3};
        const ops::OutputStack product{c.other_count,
                                       ops::Output::strided(c.result_rows, 4, result.data(), 1, 3), 12};
        // A factorization that succeeded may have written its result, so this is reset before the
        // product. tau is not: a case whose product fails must also fail its factorization, or the
        // check of both buffers below would see the tau written above.
        std::fill(result.begin(), result.end(), untouched);
        EXPECT_EQ(ops::qr_multiply(in, product_tau, true, product), c.product) << "product";
        if (c.product != ops::Outcome::ok)
            EXPECT_TRUE(unwritten());
        std::fill(result.begin(), result.end(), untouched);
        std::fill(tau.begin(), tau.end(), untouched);
    }

    struct Solve {
        const char* name;
        int m, n, b_rows, k, x_rows, x_cols, residuals;
        ops::Outcome outcome;
    };
    // In the case of negative right sides, x and the residuals are negative to match, so the sizes
    // agree and the sign alone is at fault. The two wide cases differ in x_rows: 2 is a wrong size
    // and is reported as such, while 3 matches the columns and lets the check for rank be reached.
    const Solve solve_cases[] = {
        {"negative columns", 3, -2, 3, 1, -2, 1, 1, ops::Outcome::out_of_range},
        {"negative right sides", 3, 2, 3, -1, 2, -1, -1, ops::Outcome::out_of_range},
        {"b of other rows", 3, 2, 4, 1, 2, 1, 1, ops::Outcome::sizes},
        {"x of other rows", 3, 2, 3, 1, 3, 1, 1, ops::Outcome::sizes},
        {"x of other columns", 3, 2, 3, 1, 2, 2, 1, ops::Outcome::sizes},
        {"residuals of other size", 3, 2, 3, 1, 2, 1, 2, ops::Outcome::sizes},
        {"wide, shapes checked first", 2, 3, 2, 1, 2, 1, 1, ops::Outcome::sizes},
        {"wide", 2, 3, 2, 1, 3, 1, 1, ops::Outcome::rank_deficient},
    };
    // None of these cases succeeds, so the buffers are checked after each one and need no reset in
    // between.
    for (const Solve& c : solve_cases) {
        SCOPED_TRACE(c.name);
        const ops::InputStack in{1, ops::Input::strided(c.m, c.n, a.data(), 1, 4), 0};
        const ops::InputStack b{1, ops::Input::strided(c.b_rows, c.k, a.data(), 1, 4), 0};
        const ops::OutputStack x{1, ops::Output::strided(c.x_rows, c.x_cols, result.data(), 1, 4), 0};
        const ops::OutputStack sums{1, ops::Output::strided(c.residuals, 1, tau.data(), 1, 0), 0};
        EXPECT_EQ(ops::least_squares(in, b, x, &sums, nullptr), c.outcome);
        EXPECT_TRUE(unwritten());
    }
}

} // namespace
