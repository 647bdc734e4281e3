// The Cholesky factorization and its solve against the literal reference, bit for
// bit: the blocked factorization with every kernel table this CPU runs, on sizes
// that cross its leaves and square blocks; the entry points in every layout, in
// place, in batches, on special values and on matrices that are not positive
// definite; the shape checks; and the accuracy on well and ill-conditioned
// matrices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kernels/kernel_table.hpp"
#include "operations/cholesky.hpp"
#include "operations/cholesky/factorization.hpp"
#include "support/bits.hpp"
#include "support/cholesky_reference.hpp"

using support::CholeskyResult;
using support::Dense;
using support::Generator;
using tarnvell::operations::Index;
using tarnvell::operations::Input;
using tarnvell::operations::InputStack;
using tarnvell::operations::Outcome;
using tarnvell::operations::Output;
using tarnvell::operations::OutputStack;

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The matrix with NaN above its diagonal, which the factorization must not read.
Dense upper_nan(Dense a)
{
    for (int j = 0; j < a.cols; ++j)
        for (int i = 0; i < j; ++i)
            a(i, j) = nan;
    return a;
}

// Whether the lower triangle of got has the bits of want's.
::testing::AssertionResult same_lower(const Dense& got, const Dense& want)
{
    for (int j = 0; j < want.cols; ++j)
        for (int i = j; i < want.rows; ++i)
            if (!support::same_bits(got(i, j), want(i, j)))
                return ::testing::AssertionFailure()
                       << "element (" << i << ", " << j << "): got " << support::hex(got(i, j)) << ", want "
                       << support::hex(want(i, j));
    return ::testing::AssertionSuccess();
}

// Whether got has the bits of want everywhere, +0.0 and -0.0 apart.
::testing::AssertionResult same_matrix(const Dense& got, const Dense& want)
{
    for (int j = 0; j < want.cols; ++j)
        for (int i = 0; i < want.rows; ++i)
            if (!support::same_bits(got(i, j), want(i, j)))
                return ::testing::AssertionFailure()
                       << "element (" << i << ", " << j << "): got " << support::hex(got(i, j)) << ", want "
                       << support::hex(want(i, j));
    return ::testing::AssertionSuccess();
}

// A matrix's memory in a layout: its strides, and padding outside its elements.
struct Layout {
    std::string name;
    bool row_major;
    Index padding; // between consecutive columns (or rows)
    bool reversed; // columns (or rows) in descending memory order
};

const Layout layouts[] = {
    {"column-major", false, 0, false},         {"row-major", true, 0, false},
    {"padded column-major", false, 3, false},  {"reversed row-major", true, 1, true},
    {"reversed column-major", false, 0, true},
};

// A matrix laid out in a buffer of NaN.
class Placed {
public:
    Placed(const Dense& m, const Layout& layout) : rows(m.rows), cols(m.cols)
    {
        const Index lines = layout.row_major ? rows : cols;
        const Index length = (layout.row_major ? cols : rows) + layout.padding;
        buffer.assign(static_cast<std::size_t>(lines * length + 1), nan);
        Index line_stride = length, start = 0;
        if (layout.reversed) {
            line_stride = -length;
            start = (lines - 1) * length;
        }
        first = start;
        row_stride = layout.row_major ? line_stride : 1;
        col_stride = layout.row_major ? 1 : line_stride;
        for (int j = 0; j < cols; ++j)
            for (int i = 0; i < rows; ++i)
                at(i, j) = m(i, j);
    }

    double& at(Index i, Index j)
    {
        return buffer[static_cast<std::size_t>(first + i * row_stride + j * col_stride)];
    }
    Output output() { return Output::strided(rows, cols, buffer.data() + first, row_stride, col_stride); }
    Input input() { return Input::strided(rows, cols, buffer.data() + first, row_stride, col_stride); }
    Dense dense()
    {
        Dense m(static_cast<int>(rows), static_cast<int>(cols));
        for (int j = 0; j < cols; ++j)
            for (int i = 0; i < rows; ++i)
                m(i, j) = at(i, j);
        return m;
    }

private:
    Index rows, cols;
    std::vector<double> buffer;
    Index first = 0, row_stride = 0, col_stride = 0;
};

// The factorization through the library's entry point, the result read back.
struct Factored {
    Outcome outcome;
    Dense l;
};

Factored library_cholesky(const Dense& a, const Layout& a_layout, const Layout& l_layout)
{
    Placed pa(a, a_layout);
    Placed pl(Dense(a.rows, a.cols, nan), l_layout);
    const Outcome outcome = tarnvell::operations::cholesky(pa.input(), pl.output());
    EXPECT_TRUE(same_matrix(pa.dense(), a)) << "the operand changed";
    return {outcome, pl.dense()};
}

// Upper triangle +0.0, lower the reference's.
::testing::AssertionResult is_factor(const Dense& got, const CholeskyResult& want)
{
    for (int j = 0; j < got.cols; ++j)
        for (int i = 0; i < j; ++i)
            if (support::bits_of(got(i, j)) != 0)
                return ::testing::AssertionFailure()
                       << "upper element (" << i << ", " << j << ") is " << support::hex(got(i, j));
    return same_lower(got, want.l);
}

TEST(CholeskyFactor, EveryKernelTableGivesTheReferenceBits)
{
    Generator generator(5);
    for (const tarnvell::kernels::KernelTable& table : tarnvell::kernels::available_kernels())
        for (const int n : {1, 2, 3, 7, 16, 17, 31, 33, 47, 64, 65, 100, 161})
            for (const bool graded : {false, true}) {
                const Dense a =
                    graded ? support::graded_spd(generator, n, 6.0) : support::random_spd(generator, n);
                const CholeskyResult want = support::cholesky_reference(a);
                ASSERT_TRUE(want.positive_definite);
                Dense w = upper_nan(a);
                const auto products = tarnvell::operations::cholesky_runs_products(n)
                                          ? tarnvell::operations::cholesky_workspace(n, table.gemm, 0)
                                          : nullptr;
                ASSERT_TRUE(
                    tarnvell::operations::factor_cholesky(n, w.data(), n, products.get(), table.elimination));
                EXPECT_TRUE(same_lower(w, want.l)) << table.name << " n " << n << " graded " << graded;
            }
}

// How a matrix is made to fail at a step: its pivot there exactly zero (a zero row
// before the diagonal), -0.0 or negative, or NaN on or left of the diagonal.
enum class Failure { zero, negative_zero, negative, nan_pivot, nan_left };

Dense failing_at(Dense a, int step, Failure failure)
{
    switch (failure) {
    case Failure::zero:
    case Failure::negative_zero:
        for (int k = 0; k < step; ++k)
            a(step, k) = 0.0;
        a(step, step) = failure == Failure::zero ? 0.0 : -0.0;
        break;
    case Failure::negative:
        a(step, step) = -a(step, step);
        break;
    case Failure::nan_pivot:
        a(step, step) = nan;
        break;
    case Failure::nan_left:
        a(step, step > 0 ? step - 1 : 0) = nan;
        break;
    }
    return a;
}

TEST(CholeskyFactor, StopsAtThePivotNotGreaterThanZero)
{
    Generator generator(9);
    const int n = 70;
    const Dense a = support::random_spd(generator, n);
    for (const tarnvell::kernels::KernelTable& table : tarnvell::kernels::available_kernels())
        for (const int step : {0, 1, 15, 16, 17, 34, 35, 69})
            for (const Failure failure : {Failure::zero, Failure::negative_zero, Failure::negative,
                                          Failure::nan_pivot, Failure::nan_left}) {
                const Dense bad = failing_at(a, step, failure);
                ASSERT_EQ(support::cholesky_reference(bad).failed_step, step);
                Dense w = upper_nan(bad);
                const auto products = tarnvell::operations::cholesky_workspace(n, table.gemm, 0);
                EXPECT_FALSE(
                    tarnvell::operations::factor_cholesky(n, w.data(), n, products.get(), table.elimination))
                    << table.name << " step " << step << " failure " << static_cast<int>(failure);
            }
}

TEST(Cholesky, EveryLayoutInAndOut)
{
    Generator generator(21);
    for (const int n : {1, 5, 40, 70}) {
        const Dense a = upper_nan(support::random_spd(generator, n));
        const CholeskyResult want = support::cholesky_reference(a);
        for (const Layout& in : layouts)
            for (const Layout& out : layouts) {
                const Factored got = library_cholesky(a, in, out);
                EXPECT_EQ(got.outcome, Outcome::ok);
                EXPECT_TRUE(is_factor(got.l, want)) << "n " << n << " from " << in.name << " to " << out.name;
            }
    }
}

TEST(Cholesky, InPlace)
{
    Generator generator(22);
    for (const int n : {3, 40})
        for (const Layout& layout : layouts) {
            const Dense a = support::random_spd(generator, n);
            Placed p(a, layout);
            ASSERT_EQ(tarnvell::operations::cholesky(p.input(), p.output()), Outcome::ok);
            EXPECT_TRUE(is_factor(p.dense(), support::cholesky_reference(a)))
                << "n " << n << " " << layout.name;
        }
}

// Signed zeros, infinities and NaN among the operand's entries, on both sides of
// the leaf size: the outcome and the bits the reference gives.
TEST(Cholesky, SpecialEntries)
{
    // The value planted at (i, j), a negative index counting from the end.
    struct Plant {
        std::string name;
        int i, j;
        double value;
    };
    const Plant plants[] = {
        {"infinite first pivot", 0, 0, inf},
        {"infinite last pivot", -1, -1, inf},
        {"infinite entry", 3, 1, inf},
        {"negative infinite entry", 3, 1, -inf},
        {"NaN entry below the pivots", -1, 2, nan},
        {"-0.0 entry", 2, 0, -0.0},
    };
    Generator generator(23);
    for (const int n : {6, 45})
        for (const Plant& plant : plants) {
            Dense a = support::random_spd(generator, n);
            // A column of -0.0 below a diagonal keeps the matrix positive definite.
            for (int i = 4; i < n; ++i)
                a(i, 3) = -0.0;
            a(plant.i < 0 ? n + plant.i : plant.i, plant.j < 0 ? n + plant.j : plant.j) = plant.value;
            const CholeskyResult want = support::cholesky_reference(a);
            const Factored got = library_cholesky(a, layouts[0], layouts[0]);
            EXPECT_EQ(got.outcome, want.positive_definite ? Outcome::ok : Outcome::not_positive_definite)
                << plant.name << " n " << n;
            if (want.positive_definite)
                EXPECT_TRUE(is_factor(got.l, want)) << plant.name << " n " << n;
        }
}

TEST(Cholesky, BatchStopsAtTheFirstMatrixNotPositiveDefinite)
{
    Generator generator(24);
    for (const int n : {4, 33}) {
        const int count = 4;
        std::vector<Dense> as;
        for (int t = 0; t < count; ++t)
            as.push_back(support::random_spd(generator, n));
        as[2] = failing_at(as[2], n / 2, Failure::negative);
        const Index size = static_cast<Index>(n) * n;
        std::vector<double> a(static_cast<std::size_t>(count * size)), l(a.size(), nan);
        for (int t = 0; t < count; ++t)
            std::copy(as[static_cast<std::size_t>(t)].values.begin(),
                      as[static_cast<std::size_t>(t)].values.end(), a.begin() + t * size);
        Index failed = -1;
        EXPECT_EQ(tarnvell::operations::cholesky_many(
                      InputStack{count, Input::strided(n, n, a.data(), 1, n), size},
                      OutputStack{count, Output::strided(n, n, l.data(), 1, n), size}, &failed),
                  Outcome::not_positive_definite);
        EXPECT_EQ(failed, 2);
        for (int t = 0; t < 2; ++t) {
            Dense got(n, n);
            std::copy(l.begin() + t * size, l.begin() + (t + 1) * size, got.values.begin());
            EXPECT_TRUE(is_factor(got, support::cholesky_reference(as[static_cast<std::size_t>(t)])))
                << "n " << n << " matrix " << t;
        }
        EXPECT_TRUE(std::isnan(l[static_cast<std::size_t>(3 * size)])) << "a later factor was written";
        // One operand repeated by a step of 0.
        std::vector<double> repeated(l.size(), nan);
        ASSERT_EQ(tarnvell::operations::cholesky_many(
                      InputStack{count, Input::strided(n, n, a.data(), 1, n), 0},
                      OutputStack{count, Output::strided(n, n, repeated.data(), 1, n), size}, nullptr),
                  Outcome::ok);
        Dense last(n, n);
        std::copy(repeated.end() - size, repeated.end(), last.values.begin());
        EXPECT_TRUE(is_factor(last, support::cholesky_reference(as[0])));
    }
}

TEST(Cholesky, ShapeChecksInOrder)
{
    struct Case {
        Index a_rows, a_cols, l_rows, l_cols;
        Outcome want;
    };
    const Index huge = std::numeric_limits<Index>::max() / 4;
    const Case cases[] = {
        {-1, -1, -1, -1, Outcome::out_of_range},
        {huge, huge, huge, huge, Outcome::out_of_range},
        {3, 4, 2, 2, Outcome::not_square},
        {-1, 3, 3, 3, Outcome::out_of_range},
        {3, 3, 3, 4, Outcome::sizes},
        {3, 3, 2, 2, Outcome::sizes},
        {0, 0, 0, 0, Outcome::ok},
    };
    std::vector<double> room(16, 1.0);
    for (const Case& c : cases) {
        EXPECT_EQ(tarnvell::operations::cholesky(Input::strided(c.a_rows, c.a_cols, room.data(), 1, 4),
                                                 Output::strided(c.l_rows, c.l_cols, room.data(), 1, 4)),
                  c.want)
            << c.a_rows << "x" << c.a_cols << " into " << c.l_rows << "x" << c.l_cols;
        EXPECT_EQ(tarnvell::operations::cholesky_many(
                      InputStack{2, Input::strided(c.a_rows, c.a_cols, room.data(), 1, 4), 0},
                      OutputStack{2, Output::strided(c.l_rows, c.l_cols, room.data(), 1, 4), 0}, nullptr),
                  c.want);
    }
    EXPECT_EQ(tarnvell::operations::cholesky_many(
                  InputStack{-1, Input::strided(2, 2, room.data(), 1, 2), 4},
                  OutputStack{-1, Output::strided(2, 2, room.data(), 1, 2), 4}, nullptr),
              Outcome::out_of_range);
    EXPECT_EQ(tarnvell::operations::cholesky_many(InputStack{2, Input::strided(2, 2, room.data(), 1, 2), 4},
                                                  OutputStack{1, Output::strided(2, 2, room.data(), 1, 2), 4},
                                                  nullptr),
              Outcome::sizes);
}

TEST(CholeskySolve, ReferenceBitsInEveryLayout)
{
    Generator generator(31);
    for (const int n : {1, 5, 40})
        for (const int k : {1, 3}) {
            const Dense l = upper_nan(support::cholesky_reference(support::random_spd(generator, n)).l);
            const Dense b = support::dense(generator, n, k);
            const Dense want = support::cholesky_solve_reference(l, b);
            for (const Layout& layout : layouts) {
                Placed pl(l, layout), pb(b, layout), px(Dense(n, k, nan), layout);
                ASSERT_EQ(tarnvell::operations::cholesky_solve(pl.input(), pb.input(), px.output()),
                          Outcome::ok);
                EXPECT_TRUE(same_matrix(px.dense(), want)) << "n " << n << " k " << k << " " << layout.name;
                EXPECT_TRUE(same_matrix(pb.dense(), b)) << "b changed";
                ASSERT_EQ(tarnvell::operations::cholesky_solve(pl.input(), pb.input(), pb.output()),
                          Outcome::ok);
                EXPECT_TRUE(same_matrix(pb.dense(), want))
                    << "in place, n " << n << " k " << k << " " << layout.name;
            }
        }
}

TEST(CholeskySolve, ShapeChecksAndBatches)
{
    struct Case {
        Index l_rows, l_cols, b_rows, b_cols, x_rows, x_cols;
        Outcome want;
    };
    const Case cases[] = {
        {-1, -1, 2, 2, 2, 2, Outcome::out_of_range},
        {2, 2, 2, -1, 2, -1, Outcome::out_of_range},
        {2, 3, 2, 1, 2, 1, Outcome::not_square},
        {2, 3, 3, 1, 3, 2, Outcome::not_square},
        {2, 2, 3, 1, 3, 1, Outcome::sizes},
        {2, 2, 2, 1, 2, 2, Outcome::sizes},
        {2, 2, 2, 0, 2, 0, Outcome::ok},
        {0, 0, 0, 3, 0, 3, Outcome::ok},
    };
    std::vector<double> l{2.0, 1.0, nan, 3.0}, b(16, 1.0), x(16, 0.0);
    for (const Case& c : cases)
        EXPECT_EQ(tarnvell::operations::cholesky_solve(Input::strided(c.l_rows, c.l_cols, l.data(), 1, 2),
                                                       Input::strided(c.b_rows, c.b_cols, b.data(), 1, 4),
                                                       Output::strided(c.x_rows, c.x_cols, x.data(), 1, 4)),
                  c.want)
            << c.l_rows << "x" << c.l_cols << ", " << c.b_rows << "x" << c.b_cols << " into " << c.x_rows
            << "x" << c.x_cols;

    // Three systems of one factor (a step of 0), each with the bits of its own.
    Dense factor(2, 2);
    factor(0, 0) = 2.0;
    factor(1, 0) = 1.0;
    factor(1, 1) = 3.0;
    Generator generator(32);
    const Dense rights = support::dense(generator, 2, 6);
    std::vector<double> solutions(12, nan);
    ASSERT_EQ(tarnvell::operations::cholesky_solve_many(
                  InputStack{3, Input::strided(2, 2, l.data(), 1, 2), 0},
                  InputStack{3, Input::strided(2, 2, rights.data(), 1, 2), 4},
                  OutputStack{3, Output::strided(2, 2, solutions.data(), 1, 2), 4}),
              Outcome::ok);
    const Dense want = support::cholesky_solve_reference(factor, rights);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(support::same_bits_as(solutions[static_cast<std::size_t>(i)],
                                          want.values[static_cast<std::size_t>(i)]))
            << i;
    EXPECT_EQ(tarnvell::operations::cholesky_solve_many(
                  InputStack{3, Input::strided(2, 2, l.data(), 1, 2), 0},
                  InputStack{2, Input::strided(2, 2, rights.data(), 1, 2), 4},
                  OutputStack{3, Output::strided(2, 2, solutions.data(), 1, 2), 4}),
              Outcome::sizes);
}

// ||A - L L^T|| / (n ||A|| eps) and ||b - A x|| / (n ||A|| ||x|| eps), Frobenius
// norms, the residuals summed in long double.
struct Accuracy {
    double factor, solve;
};

Accuracy accuracy(const Dense& a, const Dense& l, const Dense& b, const Dense& x)
{
    const int n = a.rows;
    long double residual = 0.0L, norm_a = 0.0L;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            long double s = a(i, j);
            for (int k = 0; k <= std::min(i, j); ++k)
                s -= static_cast<long double>(l(i, k)) * l(j, k);
            residual += s * s;
            norm_a += static_cast<long double>(a(i, j)) * a(i, j);
        }
    long double solve_residual = 0.0L, norm_x = 0.0L;
    for (int c = 0; c < b.cols; ++c)
        for (int i = 0; i < n; ++i) {
            long double s = b(i, c);
            for (int j = 0; j < n; ++j)
                s -= static_cast<long double>(a(i, j)) * x(j, c);
            solve_residual += s * s;
            norm_x += static_cast<long double>(x(i, c)) * x(i, c);
        }
    const long double eps = std::numeric_limits<double>::epsilon();
    return {
        static_cast<double>(std::sqrt(residual) / (n * std::sqrt(norm_a) * eps)),
        static_cast<double>(std::sqrt(solve_residual) / (n * std::sqrt(norm_a) * std::sqrt(norm_x) * eps))};
}

TEST(CholeskyAccuracy, BackwardErrorsOnWellAndIllConditionedMatrices)
{
    struct Case {
        std::string name;
        int n;
        Dense (*make)(Generator&, int);
    };
    const Case cases[] = {
        {"random", 150, support::random_spd},
        {"graded over 16 decades", 100, [](Generator& g, int n) { return support::graded_spd(g, n, 8.0); }},
        {"condition 1e8", 80, [](Generator& g, int n) { return support::conditioned_spd(g, n, 1e8); }},
        {"condition 1e12", 80, [](Generator& g, int n) { return support::conditioned_spd(g, n, 1e12); }},
        {"condition 1e15", 40, [](Generator& g, int n) { return support::conditioned_spd(g, n, 1e15); }},
    };
    Generator generator(41);
    for (const Case& c : cases) {
        const Dense a = c.make(generator, c.n);
        const Dense b = support::dense(generator, c.n, 2);
        Dense l(c.n, c.n), x(c.n, 2);
        const Output lv = Output::strided(c.n, c.n, l.data(), 1, c.n);
        ASSERT_EQ(tarnvell::operations::cholesky(Input::strided(c.n, c.n, a.data(), 1, c.n), lv), Outcome::ok)
            << c.name;
        ASSERT_EQ(tarnvell::operations::cholesky_solve(tarnvell::operations::as_input(lv),
                                                       Input::strided(c.n, 2, b.data(), 1, c.n),
                                                       Output::strided(c.n, 2, x.data(), 1, c.n)),
                  Outcome::ok);
        const Accuracy got = accuracy(a, l, b, x);
        EXPECT_LE(got.factor, 30.0) << c.name;
        EXPECT_LE(got.solve, 30.0) << c.name;
    }
}

} // namespace
