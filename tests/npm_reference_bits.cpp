// npm_reference_bits OUTPUT: writes to the file OUTPUT operands and the library's
// results on them, for the npm package's tests, which run the package on the same
// operands and require the same bits (js/test/bits.test.js reads the file).
//
// The file is a sequence of doubles in the machine's byte order (little-endian on
// x86-64), one record per case: the operation's number, three sizes p, q, r, the
// status (0, or 1 when the library threw its zero-pivot message), the operands and,
// for status 0, the result. The operations and their sizes:
//   0 multiply a (p x q) * b (q x r)        5 dot x (p) * y (p)
//   1 multiply a (p x q) * x (q)            6 norm x (p)
//   2 inverse a (p x p)                     7 cosine x (p), y (p)
//   3 solve a (p x p), b (p)                8 inverse_many: q matrices p x p
//   4 solve a (p x p), b (p x r)            9 solve_many: q systems p x p, b (q * p)
// Matrices are stored by columns. A solve with a matrix right side solves each
// column on its own, and the batched ones each matrix on its own, as the C
// interface defines them.
#include <tarnvell/tarnvell.hpp>

#include <cstdio>
#include <vector>

#include "support/convert.hpp"
#include "support/generate.hpp"

using support::Generator;
using support::Values;
using tarnvell::Matrix;
using tarnvell::Vector;

namespace {

void append(std::vector<double>& to, const Vector& v)
{
    for (int i = 0; i < v.size(); ++i)
        to.push_back(v[i]);
}

void append(std::vector<double>& to, const Matrix& m)
{
    for (int j = 0; j < m.cols(); ++j)
        for (int i = 0; i < m.rows(); ++i)
            to.push_back(m(i, j));
}

void append(std::vector<double>& to, double x) { to.push_back(x); }

struct Record {
    Record(int operation, int p, int q, int r)
        : values{double(operation), double(p), double(q), double(r), 0.0}
    {}

    template <class T> void operand(const T& x) { append(values, x); }
    template <class T> void result(const T& x) { append(results, x); }
    void singular()
    {
        values[4] = 1.0;
        results.clear();
    }

    std::vector<double> values; // the header and the operands
    std::vector<double> results;
};

Vector column(const Matrix& m, int j)
{
    Vector v(m.rows());
    for (int i = 0; i < m.rows(); ++i)
        v[i] = m(i, j);
    return v;
}

// The records of one value class: each operation over sizes on both sides of the
// kernels' and the inversion's thresholds.
void add_records(std::vector<Record>& records, Values kind, Generator& gen)
{
    auto matrix = [&](int rows, int cols) { return support::to_library(gen.mat(rows, cols, kind)); };
    auto vector = [&](int n) { return support::to_library(gen.vec(n, kind)); };

    const int products[][3] = {{1, 1, 1},    {2, 3, 4},     {4, 4, 4},      {5, 7, 3},
                               {8, 8, 8},    {9, 16, 17},   {17, 1, 33},    {31, 33, 2},
                               {64, 64, 64}, {65, 100, 31}, {130, 70, 129}, {257, 64, 100}};
    for (const auto& s : products) {
        Record r(0, s[0], s[1], s[2]);
        const Matrix a = matrix(s[0], s[1]), b = matrix(s[1], s[2]);
        r.operand(a);
        r.operand(b);
        r.result(a * b);
        records.push_back(r);
    }
    for (const auto& s : products) {
        Record r(1, s[0], s[1], 0);
        const Matrix a = matrix(s[0], s[1]);
        const Vector x = vector(s[1]);
        r.operand(a);
        r.operand(x);
        r.result(a * x);
        records.push_back(r);
    }
    const int orders[] = {1, 2, 3, 4, 5, 7, 8, 16, 17, 33, 64, 65, 100, 129, 200};
    for (int n : orders) {
        Record inverse(2, n, 0, 0), solve(3, n, 0, 0), solve_columns(4, n, 0, 3);
        const Matrix a = matrix(n, n), b = matrix(n, 3);
        const Vector x = vector(n);
        inverse.operand(a);
        solve.operand(a);
        solve.operand(x);
        solve_columns.operand(a);
        solve_columns.operand(b);
        try {
            inverse.result(~a);
            solve.result(tarnvell::SystemEq(a, x).SolveSystem());
            for (int j = 0; j < b.cols(); ++j)
                solve_columns.result(tarnvell::SystemEq(a, column(b, j)).SolveSystem());
        } catch (const char*) {
            inverse.singular();
            solve.singular();
            solve_columns.singular();
        }
        records.push_back(inverse);
        records.push_back(solve);
        records.push_back(solve_columns);
    }
    const int lengths[] = {0, 1, 2, 3, 7, 8, 16, 33, 100, 1000};
    for (int n : lengths) {
        Record dot(5, n, 0, 0), norm(6, n, 0, 0), cosine(7, n, 0, 0);
        Vector x = vector(n), y = vector(n);
        dot.operand(x);
        dot.operand(y);
        dot.result(x * y);
        norm.operand(x);
        norm.result(x.norma());
        cosine.operand(x);
        cosine.operand(y);
        cosine.result(tarnvell::V_cos(x, y));
        records.push_back(dot);
        records.push_back(norm);
        records.push_back(cosine);
    }
    const int batches[][2] = {{2, 50}, {3, 20}, {4, 1000}, {5, 10}, {8, 7}};
    for (const auto& s : batches) {
        const int n = s[0], count = s[1];
        Record inverses(8, n, count, 0), solutions(9, n, count, 0);
        std::vector<Matrix> a;
        std::vector<Vector> b;
        for (int k = 0; k < count; ++k) {
            a.push_back(matrix(n, n));
            b.push_back(vector(n));
            inverses.operand(a.back());
            solutions.operand(a.back());
        }
        for (const Vector& x : b)
            solutions.operand(x);
        try {
            for (const Matrix& m : a)
                inverses.result(~m);
            for (int k = 0; k < count; ++k)
                solutions.result(
                    tarnvell::SystemEq(a[static_cast<std::size_t>(k)], b[static_cast<std::size_t>(k)])
                        .SolveSystem());
        } catch (const char*) {
            inverses.singular();
            solutions.singular();
        }
        records.push_back(inverses);
        records.push_back(solutions);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: npm_reference_bits OUTPUT\n");
        return 2;
    }
    std::vector<Record> records;
    Generator gen(31);
    for (Values kind : {Values::random, Values::integers, Values::special, Values::huge, Values::zeros})
        add_records(records, kind, gen);

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    for (const Record& r : records) {
        std::fwrite(r.values.data(), sizeof(double), r.values.size(), out);
        std::fwrite(r.results.data(), sizeof(double), r.results.size(), out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
