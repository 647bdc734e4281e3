// npm_reference_bits OUTPUT: writes to the file OUTPUT operands and the library's
// results on them, for the npm package's tests, which run the package on the same
// operands and require the same bits (js/test/bits.test.js reads the file).
//
// The file is a sequence of doubles in the machine's byte order (little-endian on
// x86-64), one record per case: the operation's number, three sizes p, q, r, the
// status (0, or the C interface's status of the failure: 1 when the library threw
// its zero-pivot message), the operands and, for status 0, the result. The
// operations and their sizes:
//   0 multiply a (p x q) * b (q x r)        5 dot x (p) * y (p)
//   1 multiply a (p x q) * x (q)            6 norm x (p)
//   2 inverse a (p x p)                     7 cosine x (p), y (p)
//   3 solve by the inverse a (p x p), b (p) 8 inverse_many: q matrices p x p
//   4 the same, b (p x r)                   9 solve_many: q systems p x p, b (q * p)
// and, through the C interface's factorizations:
//   10 solve_lu a (p x p), b (p)            15 qr a (p x q): Q (p x k), R (k x q),
//   11 solve_lu a (p x p), b (p x r)           k = min(p, q), Q the first k columns
//   12 det a (p x p)                           of the product of the reflectors
//   13 slogdet a (p x p): sign, logabsdet   16 lstsq a (p x q), b (p x r): x (q x r),
//   14 cholesky a (p x p): l (p x p)           the r residuals
//   17 lu_factor a (p x p): lu (p x p), the p pivots
//   18 lu_solve a (p x p), b (p x r): lu_factor then lu_solve
// Matrices are stored by columns. A solve by the inverse with a matrix right side
// solves each column on its own, and the batched ones each matrix on its own, as
// the C interface defines them; solve_many is solve_lu's batch.
#include <tarnvell/tarnvell.h>
#include <tarnvell/tarnvell.hpp>

#include <algorithm>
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
    void singular() { failed(TARNVELL_SINGULAR); }
    void failed(tarnvell_status status)
    {
        values[4] = double(status);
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
        } catch (const char*) {
            inverses.singular();
        }
        std::vector<double> systems, rights, x(static_cast<std::size_t>(count * n));
        for (int k = 0; k < count; ++k) {
            append(systems, a[static_cast<std::size_t>(k)]);
            append(rights, b[static_cast<std::size_t>(k)]);
        }
        const tarnvell_status status = tarnvell_solve_lu(count, n, n, 1, systems.data(), n * n, 1, n,
                                                         rights.data(), n, 1, n, x.data(), n, 1, n, nullptr);
        if (status == TARNVELL_OK)
            solutions.results = x;
        else
            solutions.failed(status);
        records.push_back(inverses);
        records.push_back(solutions);
    }
}

std::vector<double> data(const Matrix& m)
{
    std::vector<double> d;
    append(d, m);
    return d;
}

// The symmetric positive definite g g^T + n I of a random n x n matrix g.
Matrix positive_definite(const Matrix& g)
{
    const int n = g.rows();
    const std::vector<double> d = data(g);
    std::vector<double> product(static_cast<std::size_t>(n * n));
    tarnvell_multiply_strided(n, n, n, d.data(), 1, n, d.data(), n, 1, product.data(), 1, n);
    Matrix a(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            a(i, j) = product[static_cast<std::size_t>(i + j * n)] + (i == j ? n : 0);
    return a;
}

// Sets the record's result to the arrays, or its status to the failure's.
void finish(Record& r, tarnvell_status status, std::initializer_list<const std::vector<double>*> results)
{
    if (status != TARNVELL_OK)
        return r.failed(status);
    for (const std::vector<double>* result : results)
        r.results.insert(r.results.end(), result->begin(), result->end());
}

// The records of the factorizations for one value class, through the C interface,
// on sizes on both sides of the blocked paths' thresholds.
void add_factorization_records(std::vector<Record>& records, Values kind, Generator& gen)
{
    auto matrix = [&](int rows, int cols) { return support::to_library(gen.mat(rows, cols, kind)); };
    using doubles = std::vector<double>;
    auto zeros = [](int length) { return doubles(static_cast<std::size_t>(length)); };

    const int orders[] = {1, 2, 3, 4, 5, 8, 16, 17, 33, 64, 65, 100};
    for (int n : orders) {
        const Matrix a = matrix(n, n), b = matrix(n, 3);
        const doubles ad = data(a), bd = data(b);
        for (int k : {1, 3}) {
            Record r(k == 1 ? 10 : 11, n, 0, k);
            r.operand(a);
            r.values.insert(r.values.end(), bd.begin(), bd.begin() + n * k);
            doubles x = zeros(n * k);
            finish(r,
                   tarnvell_solve_lu(1, n, n, k, ad.data(), 0, 1, n, bd.data(), 0, 1, n, x.data(), 0, 1, n,
                                     nullptr),
                   {&x});
            records.push_back(r);
        }
        Record det(12, n, 0, 0), slogdet(13, n, 0, 0), factor(17, n, 0, 0), solve(18, n, 0, 3);
        det.operand(a);
        slogdet.operand(a);
        factor.operand(a);
        solve.operand(a);
        solve.operand(b);
        doubles d = zeros(1), sign = zeros(1), log = zeros(1), lu = zeros(n * n), x = zeros(n * 3);
        std::vector<int> pivots(static_cast<std::size_t>(n));
        finish(det, tarnvell_det(1, n, n, ad.data(), 0, 1, n, d.data(), 0), {&d});
        finish(slogdet, tarnvell_slogdet(1, n, n, ad.data(), 0, 1, n, sign.data(), log.data(), 0),
               {&sign, &log});
        const tarnvell_status factored =
            tarnvell_lu_factor(1, n, n, ad.data(), 0, 1, n, lu.data(), 0, 1, n, pivots.data(), 0);
        const doubles pivot_values(pivots.begin(), pivots.end());
        finish(factor, factored, {&lu, &pivot_values});
        finish(solve,
               factored != TARNVELL_OK ? factored
                                       : tarnvell_lu_solve(1, n, 3, lu.data(), 0, 1, n, pivots.data(), 0,
                                                           bd.data(), 0, 1, n, x.data(), 0, 1, n, nullptr),
               {&x});
        records.push_back(det);
        records.push_back(slogdet);
        records.push_back(factor);
        records.push_back(solve);
        // A matrix as it comes, which Cholesky mostly refuses, and a positive definite one.
        for (const Matrix& c : {a, positive_definite(a)}) {
            Record r(14, n, 0, 0);
            r.operand(c);
            const doubles cd = data(c);
            doubles l = zeros(n * n);
            finish(r, tarnvell_cholesky(1, n, n, cd.data(), 0, 1, n, l.data(), 0, 1, n, nullptr), {&l});
            records.push_back(r);
        }
    }
    const int shapes[][3] = {{1, 1, 1},   {3, 2, 1},    {5, 5, 2}, {7, 3, 3}, {17, 16, 1},
                             {40, 33, 2}, {100, 65, 3}, {2, 3, 1}, {4, 9, 2}, {65, 64, 4}};
    for (const auto& s : shapes) {
        const int m = s[0], n = s[1], k = s[2], p = std::min(m, n);
        const Matrix a = matrix(m, n), b = matrix(m, k);
        const doubles ad = data(a), bd = data(b);
        Record qr(15, m, n, 0), lstsq(16, m, n, k);
        qr.operand(a);
        lstsq.operand(a);
        lstsq.operand(b);
        doubles compact = zeros(m * n), tau = zeros(p), q = zeros(m * p), r = zeros(p * n);
        const tarnvell_status factored =
            tarnvell_qr(1, m, n, ad.data(), 0, 1, m, compact.data(), 0, 1, m, tau.data(), 0);
        for (int i = 0; i < p; ++i)
            q[static_cast<std::size_t>(i + i * m)] = 1;
        const tarnvell_status multiplied = factored != TARNVELL_OK
                                               ? factored
                                               : tarnvell_qr_multiply(1, m, n, compact.data(), 0, 1, m,
                                                                      tau.data(), 0, 0, p, q.data(), 0, 1, m);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i <= std::min(j, p - 1); ++i)
                r[static_cast<std::size_t>(i + j * p)] = compact[static_cast<std::size_t>(i + j * m)];
        finish(qr, multiplied, {&q, &r});
        doubles x = zeros(n * k), residuals = zeros(k);
        finish(lstsq,
               tarnvell_lstsq(1, m, n, k, ad.data(), 0, 1, m, bd.data(), 0, 1, m, x.data(), 0, 1, n,
                              residuals.data(), 0, nullptr),
               {&x, &residuals});
        records.push_back(qr);
        records.push_back(lstsq);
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
    for (Values kind : {Values::random, Values::integers, Values::special, Values::huge, Values::zeros}) {
        add_records(records, kind, gen);
        add_factorization_records(records, kind, gen);
    }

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
