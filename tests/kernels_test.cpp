// Every kernel variant this CPU can run, called directly through the internal
// interface and compared bit for bit with the plain loops: shapes on both sides of
// every tile and block edge, all value classes, every operand form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "configurations/registry.hpp"
#include "kernels/gemm_workspace.hpp"
#include "kernels/kernel_table.hpp"
#include "support/bits.hpp"
#include "support/generate.hpp"
#include "support/reference.hpp"

using support::Generator;
using support::Values;
using tarnvell::kernels::GemmVariant;
using tarnvell::kernels::KernelTable;
using tarnvell::kernels::Operand;
using tarnvell::kernels::Target;
using tarnvell::kernels::Update;

namespace {

const Values all_values[] = {Values::random, Values::integers, Values::special, Values::zeros, Values::huge};

std::size_t at(std::ptrdiff_t i) { return static_cast<std::size_t>(i); }

// c(i, j) = a(i, k) * b(k, j) + c(i, j), or c(i, j) - a(i, k) * b(k, j), for k
// ascending: the update as written.
reference::Mat plain_update(Update op, const reference::Mat& a, const reference::Mat& b, reference::Mat c)
{
    for (int i = 0; i < c.rows; ++i)
        for (int j = 0; j < c.cols; ++j)
            for (int k = 0; k < a.cols; ++k)
                c.at(i, j) = op == Update::add ? a.at(i, k) * b.at(k, j) + c.at(i, j)
                                               : c.at(i, j) - a.at(i, k) * b.at(k, j);
    return c;
}

::testing::AssertionResult same_bits_as(const reference::Mat& got, const reference::Mat& want)
{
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
    for (std::size_t i = 0; i < want.size(); ++i)
        if (!support::same_bits(got[i], want[i]))
            return ::testing::AssertionFailure() << "element " << i << ": got " << support::hex(got[i])
                                                 << ", want " << support::hex(want[i]);
    return ::testing::AssertionSuccess();
}

std::vector<const double*> columns_of(const reference::Mat& m)
{
    std::vector<const double*> table;
    for (const reference::Vec& c : m.columns)
        table.push_back(c.data());
    return table;
}

std::vector<double*> columns_of(reference::Mat& m)
{
    std::vector<double*> table;
    for (reference::Vec& c : m.columns)
        table.push_back(c.data());
    return table;
}

// A kernel's output placed in a buffer with a margin on both sides, so that a
// write outside the output shows in the values around it; with leads 0 to 7 it
// starts at every position within a cache line.
constexpr int margin = 8;
constexpr double untouched = 0x1.5555p-3;

reference::Vec with_margins(const reference::Vec& v, int lead)
{
    reference::Vec out(at(margin + lead), untouched);
    out.insert(out.end(), v.begin(), v.end());
    out.insert(out.end(), at(margin), untouched);
    return out;
}

// Where with_margins(v, lead) holds v.
double* inside(reference::Vec& buffer, int lead) { return buffer.data() + margin + lead; }

// The update through a variant, on operands in Matrix-like column form.
reference::Mat run_update(const GemmVariant& variant, Update op, const reference::Mat& a,
                          const reference::Mat& b, reference::Mat c)
{
    const std::vector<const double*> a_columns = columns_of(a), b_columns = columns_of(b);
    const std::vector<double*> c_columns = columns_of(c);
    tarnvell::kernels::update(variant, op, c.rows, c.cols, a.cols, Operand::table(a_columns.data()),
                              Operand::table(b_columns.data()), Target::table(c_columns.data()));
    return c;
}

// The variant with tiny cache blocks, so that small shapes cross several blocks.
GemmVariant with_small_blocks(GemmVariant v)
{
    v.blocks.mc = 2 * v.tile.mr;
    v.blocks.kc = 3;
    v.blocks.nc = 2 * v.tile.nr;
    return v;
}

// Sizes on both sides of the tile and block edges of one dimension, and a prime.
std::vector<int> edges(std::ptrdiff_t tile, std::ptrdiff_t block)
{
    const int t = static_cast<int>(tile), b = static_cast<int>(block);
    return {0, 1, t - 1, t, t + 1, b - 1, b, b + 1, 2 * b + t + 1, 37};
}

std::string describe(const KernelTable& table, const GemmVariant& v, int m, int n, int k, Values kind)
{
    return std::string(table.name) + " blocks " + std::to_string(v.blocks.mc) + "x" +
           std::to_string(v.blocks.kc) + "x" + std::to_string(v.blocks.nc) + " m=" + std::to_string(m) +
           " n=" + std::to_string(n) + " k=" + std::to_string(k) + " " + support::name(kind);
}

void expect_product_matches(const KernelTable& table, const GemmVariant& v, int m, int n, int k, Values kind,
                            Generator& gen)
{
    SCOPED_TRACE(describe(table, v, m, n, k, kind));
    const reference::Mat a = gen.mat(m, k, kind), b = gen.mat(k, n, kind);
    EXPECT_TRUE(
        same_bits_as(run_update(v, Update::add, a, b, reference::Mat(m, n)), reference::product(a, b)));
    const reference::Mat c = gen.mat(m, n, kind);
    // An assignment never reads C: NaNs there must not reach the result.
    reference::Mat garbage(m, n);
    for (reference::Vec& column : garbage.columns)
        std::fill(column.begin(), column.end(), std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(same_bits_as(run_update(v, Update::assign, a, b, garbage), reference::product(a, b)));
    EXPECT_TRUE(same_bits_as(run_update(v, Update::add, a, b, c), plain_update(Update::add, a, b, c)));
    EXPECT_TRUE(
        same_bits_as(run_update(v, Update::subtract, a, b, c), plain_update(Update::subtract, a, b, c)));
}

TEST(GemmKernels, SmallBlocksEveryEdge)
{
    Generator gen(11);
    for (const KernelTable& table : tarnvell::kernels::available_kernels()) {
        const GemmVariant v = with_small_blocks(table.gemm);
        for (Values kind : all_values)
            for (int m : edges(v.tile.mr, v.blocks.mc))
                for (int n : edges(v.tile.nr, v.blocks.nc))
                    for (int k : {0, 1, 2, 3, 4, 7, 11})
                        expect_product_matches(table, v, m, n, k, kind, gen);
    }
}

TEST(GemmKernels, RealBlockEdges)
{
    Generator gen(12);
    for (const KernelTable& table : tarnvell::kernels::available_kernels()) {
        const GemmVariant v = table.gemm;
        const int mr = static_cast<int>(v.tile.mr), nr = static_cast<int>(v.tile.nr);
        const int mc = static_cast<int>(v.blocks.mc), kc = static_cast<int>(v.blocks.kc),
                  nc = static_cast<int>(v.blocks.nc);
        // Fewer steps than kc take more rows per block: 4 mc + 3 rows of kc / 2 - 1
        // steps span three such blocks.
        const int shapes[][3] = {{mc - 1, nr + 1, kc + 1},
                                 {mc + 1, nr - 1, kc - 1},
                                 {mr + 1, nc + 1, 3},
                                 {2, nc - 1, kc},
                                 {2 * mc + 5, 2, 2 * kc + 1},
                                 {3, 5, 2 * kc + 1},
                                 {4 * mc + 3, nr + 1, kc / 2 - 1}};
        for (Values kind : {Values::random, Values::special})
            for (const auto& s : shapes)
                expect_product_matches(table, v, s[0], s[1], s[2], kind, gen);
    }
}

// One tile through every step count up to a few times any unrolling of the step
// loop, so that each split into unrolled passes and single steps is run, for the
// assignment and both updates.
TEST(GemmKernels, EveryStepCountOfOneTile)
{
    Generator gen(15);
    for (const KernelTable& table : tarnvell::kernels::available_kernels()) {
        const GemmVariant v = table.gemm;
        const int m = static_cast<int>(v.tile.mr), n = static_cast<int>(v.tile.nr);
        for (int k = 1; k <= 40; ++k)
            for (Values kind : {Values::random, Values::special}) {
                SCOPED_TRACE(describe(table, v, m, n, k, kind));
                const reference::Mat a = gen.mat(m, k, kind), b = gen.mat(k, n, kind),
                                     c = gen.mat(m, n, kind);
                EXPECT_TRUE(same_bits_as(run_update(v, Update::assign, a, b, c), reference::product(a, b)));
                for (Update op : {Update::add, Update::subtract})
                    EXPECT_TRUE(same_bits_as(run_update(v, op, a, b, c), plain_update(op, a, b, c)));
            }
    }
}

// One workspace for a run of updates of different shapes, as an operation makes
// them: what an earlier update left in the packing buffers and the edge tile never
// reaches a later one's result.
TEST(GemmKernels, OneWorkspaceForManyUpdates)
{
    Generator gen(17);
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (const GemmVariant& v : {table.gemm, with_small_blocks(table.gemm)}) {
            const int mr = static_cast<int>(v.tile.mr), nr = static_cast<int>(v.tile.nr);
            const int shapes[][3] = {{3 * mr + 1, 2 * nr + 3, 9}, {mr - 1, nr + 1, 4},
                                     {2 * mr, nr - 1, 9},         {1, 1, 1},
                                     {3 * mr + 1, 2 * nr + 3, 2}, {3 * mr + 1, nr, 1}};
            tarnvell::kernels::GemmWorkspace workspace(v, 3 * mr + 1, 2 * nr + 3, 9);
            for (const auto& s : shapes)
                for (Update op : {Update::assign, Update::add, Update::subtract}) {
                    const int m = s[0], n = s[1], k = s[2];
                    SCOPED_TRACE(describe(table, v, m, n, k, Values::special));
                    const reference::Mat a = gen.mat(m, k, Values::special),
                                         b = gen.mat(k, n, Values::special);
                    reference::Mat c = gen.mat(m, n, Values::special);
                    const reference::Mat want =
                        op == Update::assign ? reference::product(a, b) : plain_update(op, a, b, c);
                    const std::vector<const double*> a_columns = columns_of(a), b_columns = columns_of(b);
                    const std::vector<double*> c_columns = columns_of(c);
                    tarnvell::kernels::update(workspace, op, m, n, k, Operand::table(a_columns.data()),
                                              Operand::table(b_columns.data()),
                                              Target::table(c_columns.data()));
                    EXPECT_TRUE(same_bits_as(c, want));
                }
        }
}

// Terms that cancel: the result depends on the order of the sum, e.g.
// (0 + 2^53) + 1 - 2^53 is 0 in ascending order and 1 in another.
TEST(GemmKernels, CancellingSums)
{
    Generator gen(13);
    const double pieces[] = {0x1p53, -0x1p53, 1.0, -1.0, 0.5, 0x1p-60};
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (int k : {3, 17, 64, 301}) {
            const int m = 2 * static_cast<int>(table.gemm.tile.mr) + 1,
                      n = static_cast<int>(table.gemm.tile.nr) + 2;
            reference::Mat a(m, k), b(k, n);
            for (reference::Vec& c : a.columns)
                for (double& e : c)
                    e = pieces[gen.pick(6)];
            for (reference::Vec& c : b.columns)
                for (double& e : c)
                    e = pieces[gen.pick(4) + 2];
            SCOPED_TRACE(describe(table, table.gemm, m, n, k, Values::integers) + " cancelling");
            EXPECT_TRUE(same_bits_as(run_update(table.gemm, Update::add, a, b, reference::Mat(m, n)),
                                     reference::product(a, b)));
        }
}

// The inversion's form: multipliers in a column-major work buffer with a leading
// dimension, saved rows in a row-major buffer, and C a range of rows of columns
// stored apart; rows outside the range stay as they were.
TEST(GemmKernels, StridedOperandsAndRowRange)
{
    Generator gen(14);
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (const GemmVariant& v : {table.gemm, with_small_blocks(table.gemm)})
            for (Update op : {Update::add, Update::subtract}) {
                const int rows = 41, first = 5, m = 29, n = 23, k = 13, lda = m + 3;
                SCOPED_TRACE(describe(table, v, m, n, k, Values::special));
                const reference::Mat a = gen.mat(m, k, Values::special), b = gen.mat(k, n, Values::special);
                reference::Mat whole = gen.mat(rows, n, Values::special);

                std::vector<double> a_buffer(at(lda * k)), b_buffer(at(k * n));
                for (int i = 0; i < m; ++i)
                    for (int p = 0; p < k; ++p)
                        a_buffer[at(p * lda + i)] = a.at(i, p);
                for (int p = 0; p < k; ++p)
                    for (int j = 0; j < n; ++j)
                        b_buffer[at(p * n + j)] = b.at(p, j);

                reference::Mat want = whole, c(m, n);
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < m; ++i)
                        c.at(i, j) = whole.at(first + i, j);
                c = plain_update(op, a, b, c);
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < m; ++i)
                        want.at(first + i, j) = c.at(i, j);

                const std::vector<double*> columns = columns_of(whole);
                tarnvell::kernels::update(v, op, m, n, k, Operand::strided(a_buffer.data(), 1, lda),
                                          Operand::strided(b_buffer.data(), n, 1),
                                          Target::table(columns.data(), first));
                EXPECT_TRUE(same_bits_as(whole, want));
            }
}

// A target with rows apart (row-major) goes through the edge path everywhere.
TEST(GemmKernels, RowMajorTarget)
{
    Generator gen(15);
    for (const KernelTable& table : tarnvell::kernels::available_kernels()) {
        const int m = 19, n = 14, k = 9;
        const reference::Mat a = gen.mat(m, k, Values::random), b = gen.mat(k, n, Values::random);
        const reference::Mat c = gen.mat(m, n, Values::random);
        std::vector<double> c_buffer(at(m * n));
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                c_buffer[at(i * n + j)] = c.at(i, j);
        const std::vector<const double*> a_columns = columns_of(a), b_columns = columns_of(b);
        tarnvell::kernels::update(table.gemm, Update::subtract, m, n, k, Operand::table(a_columns.data()),
                                  Operand::table(b_columns.data()), Target::strided(c_buffer.data(), n, 1));
        reference::Mat got(m, n);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                got.at(i, j) = c_buffer[at(i * n + j)];
        SCOPED_TRACE(table.name);
        EXPECT_TRUE(same_bits_as(got, plain_update(Update::subtract, a, b, c)));
    }
}

// Every edge of the strips and of the passes, and each kernel's size where it
// turns from the strips to the passes (576, 2304 and 5184 elements) on both sides,
// with few columns after it too. y starts as NaN: the kernel writes it unread.
TEST(GemvKernels, EveryShape)
{
    struct Shape {
        int rows, cols;
    };
    std::vector<Shape> shapes;
    for (int rows : {0, 1, 3, 4, 7, 8, 9, 15, 16, 17, 20, 23, 31, 33})
        for (int cols : {0, 1, 3, 4, 7, 8, 9, 16, 17, 23})
            shapes.push_back({rows, cols});
    for (Shape s : {Shape{24, 24}, Shape{25, 24}, Shape{48, 48}, Shape{49, 48}, Shape{72, 72}, Shape{73, 75},
                    Shape{70, 67}, Shape{4097, 1}, Shape{1000, 7}, Shape{5000, 0}})
        shapes.push_back(s);
    Generator gen(16);
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (Values kind : all_values)
            for (Shape s : shapes) {
                SCOPED_TRACE(std::string(table.name) + " rows=" + std::to_string(s.rows) +
                             " cols=" + std::to_string(s.cols) + " " + support::name(kind));
                const reference::Mat a = gen.mat(s.rows, s.cols, kind);
                const reference::Vec v = gen.vec(s.cols, kind);
                reference::Vec y(at(s.rows), std::numeric_limits<double>::quiet_NaN());
                const std::vector<const double*> columns = columns_of(a);
                table.gemv(s.rows, s.cols, columns.data(), v.data(), y.data());
                EXPECT_TRUE(same_bits_as(y, reference::product(a, v)));
            }
}

// The dot products of a row with each column, as a matrix stored by rows times a
// vector is read: u's elements every u_step doubles, w's columns contiguous and
// col_stride apart, c's elements every c_step doubles; the product's bits.
TEST(GemvKernels, ColumnDotsEveryShapeAndStride)
{
    Generator gen(26);
    for (Values kind : all_values)
        for (int k : {0, 1, 3, 8, 17, 40})
            for (int n : {0, 1, 7, 8, 9, 16, 25}) {
                SCOPED_TRACE("k=" + std::to_string(k) + " n=" + std::to_string(n) + " " +
                             support::name(kind));
                const reference::Mat u = gen.mat(1, k, kind), w = gen.mat(k, n, kind);
                const std::ptrdiff_t u_step = 3, col_stride = k + 2, c_step = 2;
                std::vector<double> u_data(static_cast<std::size_t>(3 * k + 1)),
                    w_data(at(col_stride * n + 1)), c_data(static_cast<std::size_t>(2 * n + 1), 7.0);
                for (int i = 0; i < k; ++i)
                    u_data[at(i * u_step)] = u.at(0, i);
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < k; ++i)
                        w_data[at(j * col_stride + i)] = w.at(i, j);
                tarnvell::kernels::column_dots(k, n, u_data.data(), u_step, w_data.data(), col_stride,
                                               c_data.data(), c_step);
                const reference::Mat want = reference::product(u, w);
                for (int j = 0; j < n; ++j)
                    EXPECT_TRUE(support::same_bits_as(c_data[at(j * c_step)], want.at(0, j)))
                        << "column " << j;
            }
}

TEST(ElementwiseKernels, EveryLengthAndStart)
{
    Generator gen(17);
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (Values kind : all_values)
            for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 23, 31, 32, 33, 63, 64, 65, 70})
                for (int lead = 0; lead < 8; ++lead) {
                    SCOPED_TRACE(std::string(table.name) + " n=" + std::to_string(n) +
                                 " lead=" + std::to_string(lead) + " " + support::name(kind));
                    const reference::Vec a = gen.vec(n, kind), b = gen.vec(n, kind);
                    const double x = gen.value(kind);
                    reference::Vec out = with_margins(reference::Vec(at(n)), lead);
                    table.elementwise.sum(n, a.data(), b.data(), inside(out, lead));
                    EXPECT_TRUE(same_bits_as(out, with_margins(reference::sum(a, b), lead)));
                    table.elementwise.difference(n, a.data(), b.data(), inside(out, lead));
                    EXPECT_TRUE(same_bits_as(out, with_margins(reference::difference(a, b), lead)));
                    out = with_margins(a, lead);
                    table.elementwise.scale(n, x, inside(out, lead));
                    reference::Vec scaled = a;
                    reference::scale(scaled, x);
                    EXPECT_TRUE(same_bits_as(out, with_margins(scaled, lead)));
                    EXPECT_EQ(table.elementwise.equal(n, a.data(), b.data()), reference::equal(a, b) == 1);
                }
}

// One differing element at every position, the elements before it equal; -0.0
// equals 0.0, NaN equals nothing.
TEST(ElementwiseKernels, EqualFindsEveryPosition)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (int n : {1, 4, 5, 8, 13, 17, 40}) {
            const reference::Vec a(at(n), 1.5);
            EXPECT_TRUE(table.elementwise.equal(n, a.data(), a.data())) << table.name << " n=" << n;
            for (int i = 0; i < n; ++i) {
                SCOPED_TRACE(std::string(table.name) + " n=" + std::to_string(n) + " at " +
                             std::to_string(i));
                reference::Vec b = a;
                b[at(i)] = 2.5;
                EXPECT_FALSE(table.elementwise.equal(n, a.data(), b.data()));
                EXPECT_TRUE(table.elementwise.equal(i, a.data(), b.data())) << "up to the difference";
                b[at(i)] = nan;
                EXPECT_FALSE(table.elementwise.equal(n, b.data(), b.data()));
                reference::Vec zero(at(n), 0.0), negative_zero(at(n), 0.0);
                negative_zero[at(i)] = -0.0;
                EXPECT_TRUE(table.elementwise.equal(n, zero.data(), negative_zero.data()));
            }
        }
}

// to(i) = from(i) - xk * f(i) for every i != k, row k untouched: the column step
// as written.
reference::Vec plain_step(reference::Vec to, const reference::Vec& from, const reference::Vec& f, int k,
                          double xk)
{
    for (std::size_t i = 0; i < to.size(); ++i)
        if (i != at(k))
            to[i] = from[i] - xk * f[i];
    return to;
}

// x(q) = x(q) - rows(t, q) * factor(t) for t ascending: the pivot-row steps as
// written, rows held row after row and the factors factor_step apart.
reference::Vec plain_subtract_rows(reference::Vec x, const reference::Vec& rows,
                                   const reference::Vec& factors, int factor_step, int steps)
{
    const std::size_t count = x.size();
    for (std::size_t q = 0; q < count; ++q)
        for (int t = 0; t < steps; ++t)
            x[q] = x[q] - rows[at(t) * count + q] * factors[at(t * factor_step)];
    return x;
}

// Column 0 starts from the last column, as a column of R born at a step starts
// from the shared untouched column, which is stepped after it.
TEST(EliminationKernels, ColumnStepEveryLengthPivotRowAndColumnCount)
{
    Generator gen(23);
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (Values kind : all_values)
            for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 24, 33, 40, 64, 65})
                for (int k : {0, 1, n / 2, n - 2, n - 1})
                    for (int count : {1, 2, 4, 5, 8, 9, 13}) {
                        if (k < 0 || k >= n)
                            continue;
                        SCOPED_TRACE(std::string(table.name) + " n=" + std::to_string(n) +
                                     " k=" + std::to_string(k) + " count=" + std::to_string(count) + " " +
                                     support::name(kind));
                        const reference::Vec f = gen.vec(n, kind);
                        std::vector<reference::Vec> start, want, got;
                        std::vector<double> xk;
                        for (int c = 0; c < count; ++c) {
                            start.push_back(gen.vec(n, kind));
                            xk.push_back(gen.value(kind));
                        }
                        for (int c = 0; c < count; ++c) {
                            want.push_back(with_margins(
                                plain_step(start[at(c)], start[at(c == 0 ? count - 1 : c)], f, k, xk[at(c)]),
                                0));
                            got.push_back(with_margins(start[at(c)], 0));
                        }
                        std::vector<tarnvell::kernels::StepColumn> step;
                        for (int c = 0; c < count; ++c)
                            step.push_back({inside(got[at(c)], 0), inside(got[at(c == 0 ? count - 1 : c)], 0),
                                            xk[at(c)]});
                        table.elimination.eliminate_columns(step.data(), count, f.data(), k, n);
                        for (int c = 0; c < count; ++c)
                            EXPECT_TRUE(same_bits_as(got[at(c)], want[at(c)])) << "column " << c;
                    }
}

// One to four steps from k in one pass: every row outside k to k + steps - 1 takes
// the steps one after the other, as written; those rows untouched. Column 0 starts
// from the last column, as the born columns of R start from u.
TEST(EliminationKernels, JoinedColumnStepsEveryLengthPivotRowStepsAndColumnCount)
{
    Generator gen(31);
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (Values kind : all_values)
            for (int steps = 1; steps <= tarnvell::kernels::max_joined_steps; ++steps)
                for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 24, 33, 40, 64, 65})
                    for (int k : {0, 1, n / 2, n - steps - 1, n - steps}) {
                        if (k < 0 || k + steps > n)
                            continue;
                        for (int count : {1, 2, 4, 5, 8, 9, 13}) {
                            SCOPED_TRACE(std::string(table.name) + " n=" + std::to_string(n) +
                                         " k=" + std::to_string(k) + " steps=" + std::to_string(steps) +
                                         " count=" + std::to_string(count) + " " + support::name(kind));
                            std::vector<reference::Vec> f;
                            std::vector<const double*> multipliers;
                            for (int t = 0; t < steps; ++t)
                                f.push_back(gen.vec(n, kind));
                            for (const reference::Vec& ft : f)
                                multipliers.push_back(ft.data());
                            std::vector<reference::Vec> start, want, got;
                            std::vector<tarnvell::kernels::StepsColumn> columns(at(count));
                            for (int c = 0; c < count; ++c) {
                                start.push_back(gen.vec(n, kind));
                                for (int t = 0; t < steps; ++t)
                                    columns[at(c)].x[t] = gen.value(kind);
                            }
                            for (int c = 0; c < count; ++c) {
                                reference::Vec stepped = start[at(c == 0 ? count - 1 : c)];
                                for (int t = 0; t < steps; ++t)
                                    stepped =
                                        plain_step(stepped, stepped, f[at(t)], k + t, columns[at(c)].x[t]);
                                for (int t = 0; t < steps; ++t)
                                    stepped[at(k + t)] = start[at(c)][at(k + t)];
                                want.push_back(with_margins(stepped, 0));
                                got.push_back(with_margins(start[at(c)], 0));
                            }
                            for (int c = 0; c < count; ++c) {
                                columns[at(c)].to = inside(got[at(c)], 0);
                                columns[at(c)].from = inside(got[at(c == 0 ? count - 1 : c)], 0);
                            }
                            table.elimination.eliminate_column_steps(columns.data(), count,
                                                                     multipliers.data(), steps, k, n);
                            for (int c = 0; c < count; ++c)
                                EXPECT_TRUE(same_bits_as(got[at(c)], want[at(c)])) << "column " << c;
                        }
                    }
}

TEST(EliminationKernels, PivotRowsEveryWidthAndStepCount)
{
    Generator gen(29);
    const int factor_step = 3;
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (Values kind : all_values)
            for (int count : {0, 1, 2, 3, 4, 5, 6, 8, 15, 16, 17, 20, 31, 32, 33, 40, 47, 63, 64, 65, 71})
                for (int steps : {0, 1, 2, 7}) {
                    SCOPED_TRACE(std::string(table.name) + " count=" + std::to_string(count) +
                                 " steps=" + std::to_string(steps) + " " + support::name(kind));
                    const reference::Vec x = gen.vec(count, kind), rows = gen.vec(steps * count, kind),
                                         factors = gen.vec(std::max(1, steps * factor_step), kind);
                    reference::Vec got = with_margins(x, 0);
                    table.elimination.subtract_rows(inside(got, 0), rows.data(), factors.data(), factor_step,
                                                    steps, count);
                    EXPECT_TRUE(same_bits_as(
                        got, with_margins(plain_subtract_rows(x, rows, factors, factor_step, steps), 0)));
                }
}

// The small product on every tile and edge of its tiles (the one-column product
// has taller ones): rows through every mix of full and narrower vectors, columns
// through full blocks and the rest, and C full of NaN beforehand, since it must be
// written without being read.
TEST(SmallShapeKernels, ProductEveryTileEdge)
{
    Generator gen(31);
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (Values kind : all_values)
            for (int m : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 16, 17, 23, 31, 32, 33, 63})
                for (int n : {0, 1, 2, 3, 4, 5, 7, 8, 9})
                    for (int k : {0, 1, 2, 5, 16}) {
                        SCOPED_TRACE(std::string(table.name) + " m=" + std::to_string(m) +
                                     " n=" + std::to_string(n) + " k=" + std::to_string(k) + " " +
                                     support::name(kind));
                        const reference::Mat a = gen.mat(m, k, kind), b = gen.mat(k, n, kind);
                        reference::Mat c(m, n);
                        for (reference::Vec& column : c.columns)
                            std::fill(column.begin(), column.end(), std::numeric_limits<double>::quiet_NaN());
                        const std::vector<const double*> a_columns = columns_of(a), b_columns = columns_of(b);
                        const std::vector<double*> c_columns = columns_of(c);
                        table.small_product(m, n, k, a_columns.data(), b_columns.data(), c_columns.data());
                        EXPECT_TRUE(same_bits_as(c, reference::product(a, b)));
                    }
}

// One Gauss-Jordan step on rows side by side, as written: the pivot row divided,
// then every other row minus the pivot row times its entry in column k, taken
// before the row changes.
std::vector<reference::Vec> plain_row_step(std::vector<reference::Vec> rows, int k, double d)
{
    for (double& x : rows[at(k)])
        x = x / d;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i != at(k)) {
            const double f = rows[i][at(k)];
            for (std::size_t q = 0; q < rows[i].size(); ++q)
                rows[i][q] = rows[i][q] - rows[at(k)][q] * f;
        }
    return rows;
}

// Every row count, pivot row and first live column, in rows of one to three
// alignment units; only the columns from begin on are compared, the others being
// dead.
TEST(SmallShapeKernels, RowStepEveryPivotAndFirstColumn)
{
    Generator gen(37);
    const int unit = static_cast<int>(tarnvell::kernels::row_alignment);
    for (const KernelTable& table : tarnvell::kernels::available_kernels())
        for (Values kind : all_values)
            for (int n : {1, 2, 3, 5, 9})
                for (int stride : {unit, 2 * unit, 3 * unit})
                    for (int k : {0, n / 2, n - 1})
                        for (int begin : {k + 1, unit - 1, unit, unit + 3, stride - 1}) {
                            if (begin <= k || begin > stride)
                                continue;
                            SCOPED_TRACE(std::string(table.name) + " n=" + std::to_string(n) +
                                         " stride=" + std::to_string(stride) + " k=" + std::to_string(k) +
                                         " begin=" + std::to_string(begin) + " " + support::name(kind));
                            std::vector<reference::Vec> rows;
                            for (int i = 0; i < n; ++i)
                                rows.push_back(gen.vec(stride, kind));
                            const double d = gen.value(kind);
                            const std::vector<reference::Vec> want = plain_row_step(rows, k, d);
                            std::vector<double> table_rows;
                            for (const reference::Vec& row : rows)
                                table_rows.insert(table_rows.end(), row.begin(), row.end());
                            table.elimination.row_step(table_rows.data(), n, stride, k, begin, d);
                            for (int i = 0; i < n; ++i) {
                                const reference::Vec got(table_rows.begin() + i * stride + begin,
                                                         table_rows.begin() + (i + 1) * stride);
                                const reference::Vec live(want[at(i)].begin() + begin, want[at(i)].end());
                                EXPECT_TRUE(same_bits_as(got, live)) << "row " << i;
                            }
                        }
}

bool same_table(const KernelTable& x, const KernelTable& y)
{
    const tarnvell::kernels::Settings &s = x.settings, &t = y.settings;
    const tarnvell::kernels::GemmBlocks &a = x.gemm.blocks, &b = y.gemm.blocks;
    return x.gemm.tile.add == y.gemm.tile.add && x.gemv == y.gemv && x.elementwise.sum == y.elementwise.sum &&
           x.elimination.row_step == y.elimination.row_step && x.small_product == y.small_product &&
           a.mc == b.mc && a.kc == b.kc && a.nc == b.nc && s.small_product_limit == t.small_product_limit &&
           s.rows_inversion_limit == t.rows_inversion_limit &&
           s.inversion_block_steps == t.inversion_block_steps;
}

std::vector<std::string> names_of(const std::vector<KernelTable>& tables)
{
    std::vector<std::string> names;
    for (const KernelTable& t : tables)
        names.push_back(t.name);
    return names;
}

// Every table holds every kernel (a configuration takes from another set what its
// own leaves out) and blocks the driver can use; every configuration whose
// instructions this CPU has is there under its own name, whatever CPU it is tuned
// for and even with another's numbers, so that the kernel tests run it; the active
// table is among them.
TEST(KernelTable, EveryRunnableConfigurationCompleteUnderItsName)
{
    const std::vector<KernelTable> tables = tarnvell::kernels::available_kernels();
    for (const KernelTable& t : tables) {
        SCOPED_TRACE(t.name);
        const tarnvell::kernels::GemmTile& tile = t.gemm.tile;
        EXPECT_TRUE(tile.add && tile.subtract && tile.assign && tile.pack_a && tile.pack_b);
        EXPECT_TRUE(t.gemv && t.small_product);
        const tarnvell::kernels::ElementwiseKernels& e = t.elementwise;
        EXPECT_TRUE(e.sum && e.difference && e.scale && e.equal);
        const tarnvell::kernels::EliminationKernels& k = t.elimination;
        EXPECT_TRUE(k.eliminate_columns && k.eliminate_column_steps && k.subtract_rows && k.row_step);
        const tarnvell::kernels::GemmBlocks& blocks = t.gemm.blocks;
        EXPECT_EQ(blocks.mc % tile.mr, 0);
        EXPECT_EQ(blocks.nc % tile.nr, 0);
        EXPECT_GT(blocks.kc, 0);
        EXPECT_GT(t.settings.inversion_block_steps, 0);
    }
    std::vector<std::string> runnable;
    for (const tarnvell::configurations::Listed& listed : tarnvell::configurations::built_configurations())
        if (tarnvell::configurations::has_instructions(listed.make(), tarnvell::configurations::this_cpu()))
            runnable.push_back(listed.name);
    EXPECT_EQ(names_of(tables), runnable);
    EXPECT_NE(std::find(runnable.begin(), runnable.end(), "portable"), runnable.end());
    const KernelTable& active = tarnvell::kernels::active_kernels();
    EXPECT_TRUE(std::any_of(tables.begin(), tables.end(), [&](const KernelTable& t) {
        return std::string(t.name) == active.name && same_table(t, active);
    })) << active.name;
}

using tarnvell::configurations::Cpu;
using tarnvell::configurations::Vendor;

Cpu cpu(Vendor vendor, int family, int model, bool avx2, bool avx512f)
{
    Cpu c;
    c.vendor = vendor;
    c.family = family;
    c.model = model;
    c.instructions.avx2 = avx2;
    c.instructions.avx512f = avx512f;
    return c;
}

bool same_cpu(const Cpu& x, const Cpu& y)
{
    return x.vendor == y.vendor && x.family == y.family && x.model == y.model &&
           x.instructions.avx2 == y.instructions.avx2 && x.instructions.avx512f == y.instructions.avx512f;
}

// CPUs as CPUID describes them, and the configuration an x86-64 build runs on each:
// the one place that says what runs where. The emulated CPUs of the x86_64-qemu
// presets are among them.
const struct CpuCase {
    const char* what;
    Cpu cpu;
    const char* configuration;
} cpu_cases[] = {
    {"no AVX (Nehalem)", cpu(Vendor::intel, 6, 26, false, false), "portable"},
    {"Intel Haswell", cpu(Vendor::intel, 6, 60, true, false), "avx2"},
    {"Intel Skylake-SP", cpu(Vendor::intel, 6, 85, true, true), "avx512"},
    {"AMD Zen 2", cpu(Vendor::amd, 23, 0x31, true, false), "avx2"},
    {"AMD Zen 3 Milan", cpu(Vendor::amd, 25, 0x01, true, false), "zen3"},
    {"AMD Zen 3 Vermeer", cpu(Vendor::amd, 25, 0x21, true, false), "zen3"},
    {"AMD Zen 3 Cezanne", cpu(Vendor::amd, 25, 0x50, true, false), "zen3"},
    {"AMD Zen 3 without AVX saved", cpu(Vendor::amd, 25, 0x01, false, false), "portable"},
    {"AMD Zen 4 Genoa", cpu(Vendor::amd, 25, 0x11, true, true), "avx512"},
    {"AMD Zen 4 Raphael", cpu(Vendor::amd, 25, 0x61, true, true), "avx512"},
    {"AMD Zen 4 without AVX-512 saved", cpu(Vendor::amd, 25, 0x61, true, false), "avx2"},
    {"AMD Zen 5", cpu(Vendor::amd, 26, 0x02, true, true), "zen5"},
    {"AMD Zen 5 without AVX-512 saved", cpu(Vendor::amd, 26, 0x02, true, false), "avx2"},
    {"other vendor, family 26", cpu(Vendor::other, 26, 0x02, true, true), "avx512"},
};

bool is_built(const std::string& name)
{
    for (const tarnvell::configurations::Listed& listed : tarnvell::configurations::built_configurations())
        if (listed.name == name)
            return true;
    return false;
}

// The registry's choice for each CPU of the cases: the configurations' checks and
// their ranks, whatever this machine is; in a build with the x86-64 ones.
TEST(KernelTable, ChoiceForEachKindOfCpu)
{
    for (const CpuCase& c : cpu_cases)
        if (!is_built(c.configuration))
            GTEST_SKIP() << "no configuration " << c.configuration << " in this build";
    for (const CpuCase& c : cpu_cases)
        EXPECT_EQ(std::string(tarnvell::configurations::table_for(c.cpu).name), c.configuration) << c.what;
}

// Every configuration the build compiles, under its own name, on each CPU of the
// cases: of those it passes, no two have the same rank, so the choice never
// depends on the order of the list.
TEST(KernelTable, NoTwoOfOneRankPassOnOneCpu)
{
    using tarnvell::configurations::Listed;
    for (const CpuCase& c : cpu_cases)
        for (const Listed& x : tarnvell::configurations::built_configurations())
            for (const Listed& y : tarnvell::configurations::built_configurations()) {
                if (&x == &y)
                    break;
                const tarnvell::configurations::Configuration cx = x.make(), cy = y.make();
                EXPECT_FALSE(passes(cx, c.cpu) && passes(cy, c.cpu) && rank_of(cx) == rank_of(cy))
                    << x.name << " and " << y.name << " on " << c.what;
            }
}

#if defined(__aarch64__)
// Advanced SIMD is part of every 64-bit ARM CPU, so its table is in every such
// build and always the one that runs.
TEST(KernelTable, NeonActiveOnAarch64)
{
    EXPECT_EQ(std::string(tarnvell::kernels::active_kernels().name), "neon");
}
#endif

// The value of option `name=` in qemu's CPU model and options ("EPYC-Milan,family=25,model=1"),
// -1 where it is not given.
int option(const std::string& model_and_options, const std::string& name)
{
    const std::string key = "," + name + "=";
    const std::size_t at = model_and_options.find(key);
    if (at == std::string::npos)
        return -1;
    return static_cast<int>(std::strtol(model_and_options.c_str() + at + key.size(), nullptr, 0));
}

// The CPU the CI emulates (QEMU_CPU, the model and options qemu-x86_64 reads), as
// this program's own CPUID shows it through the emulator: the family and model the
// options give, and a CPU of the cases, whose configuration runs.
TEST(KernelTable, ActiveOnTheEmulatedCpu)
{
    const char* emulated = std::getenv("QEMU_CPU");
    if (emulated == nullptr)
        GTEST_SKIP() << "QEMU_CPU is not set";
    const Cpu here = tarnvell::configurations::this_cpu();
    const int family = option(emulated, "family"), model = option(emulated, "model");
    if (family >= 0)
        EXPECT_EQ(here.family, family) << "QEMU_CPU=" << emulated;
    if (model >= 0)
        EXPECT_EQ(here.model, model) << "QEMU_CPU=" << emulated;
    for (const CpuCase& c : cpu_cases)
        if (same_cpu(c.cpu, here)) {
            EXPECT_EQ(std::string(tarnvell::kernels::active_kernels().name), c.configuration) << c.what;
            return;
        }
    ADD_FAILURE() << "QEMU_CPU=" << emulated << " (family " << here.family << ", model " << here.model
                  << ") is none of the CPU cases";
}

} // namespace
