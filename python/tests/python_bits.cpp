// python_bits OUTPUT: writes to OUTPUT the library's version ("version 1.2.3") and
// its results on fixed operands, for the Python package's test to compare byte for
// byte. Then one case per line:
//   operation|operand|operand...|result
// an operand or result being "m ROWS COLS" and its elements in row order, "v N" and
// its elements, or "s" and one number, each element the 16 hex digits of its 64-bit
// pattern; a result that the library threw is "e" and its message text.
#include <tarnvell/tarnvell.hpp>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "support/convert.hpp"
#include "support/generate.hpp"

using support::Values;
using tarnvell::Matrix;
using tarnvell::Vector;

namespace {

std::ostream* out;

void put(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    char hex[20];
    std::snprintf(hex, sizeof hex, " %016llx", static_cast<unsigned long long>(bits));
    *out << hex;
}

void put(const Matrix& m)
{
    *out << "|m " << m.rows() << ' ' << m.cols();
    for (int i = 0; i < m.rows(); ++i)
        for (int j = 0; j < m.cols(); ++j)
            put(m(i, j));
}

void put(const Vector& v)
{
    *out << "|v " << v.size();
    for (int i = 0; i < v.size(); ++i)
        put(v[i]);
}

void put_scalar(double x)
{
    *out << "|s";
    put(x);
}

// The result of compute(), or the text it threw.
template <class Compute> void put_result(Compute compute)
{
    try {
        put(compute());
    } catch (const char* message) {
        *out << "|e " << message;
    }
    *out << '\n';
}

const Values kinds[] = {Values::random, Values::special, Values::huge, Values::zeros};

void put_products(support::Generator& gen)
{
    const int shapes[][3] = {{1, 1, 1},   {2, 3, 4},    {4, 4, 4},     {7, 5, 3}, {16, 16, 16},
                             {17, 9, 33}, {64, 64, 64}, {100, 37, 65}, {3, 0, 2}, {260, 130, 300}};
    for (const auto& s : shapes)
        for (Values kind : kinds) {
            if (s[0] * s[1] * s[2] > 1000000 && kind != Values::random)
                continue;
            const Matrix a = support::to_library(gen.mat(s[0], s[1], kind));
            const Matrix b = support::to_library(gen.mat(s[1], s[2], kind));
            const Vector v = support::to_library(gen.vec(s[1], kind));
            const Vector w = support::to_library(gen.vec(s[0], kind));
            *out << "matmul";
            put(a);
            put(b);
            put_result([&] { return a * b; });
            *out << "matvec";
            put(a);
            put(v);
            put_result([&] { return a * v; });
            // A vector on the left is the one-row matrix.
            Matrix row(1, s[0]);
            for (int j = 0; j < s[0]; ++j)
                row(0, j) = w[j];
            *out << "vecmat";
            put(w);
            put(a);
            put_result([&] { return row * a; });
        }
}

void put_vectors(support::Generator& gen)
{
    for (int n : {0, 1, 3, 17, 100, 1000})
        for (Values kind : kinds) {
            const Vector x = support::to_library(gen.vec(n, kind));
            const Vector y = support::to_library(gen.vec(n, kind));
            *out << "dot";
            put(x);
            put(y);
            put_scalar(x * y);
            *out << '\n' << "norm";
            put(x);
            put_scalar(x.norma());
            *out << '\n' << "cosine";
            put(x);
            put(y);
            put_scalar(V_cos(x, y));
            *out << '\n';
        }
}

// Square matrices of every inversion path, with singular ones among the small
// integer and zero matrices.
void put_inversions(support::Generator& gen)
{
    const Values square_kinds[] = {Values::random, Values::integers, Values::special, Values::zeros};
    for (int n : {0, 1, 2, 3, 4, 5, 8, 16, 17, 33, 64, 100, 400})
        for (Values kind : square_kinds) {
            if (n == 400 && kind != Values::random)
                continue;
            const Matrix a = support::to_library(gen.mat(n, n, kind));
            const Vector b = support::to_library(gen.vec(n, Values::random));
            const int k = 1 + n % 7;
            const Matrix c = support::to_library(gen.mat(n, k, Values::random));
            *out << "inv";
            put(a);
            put_result([&] { return ~a; });
            *out << "solve_by_inverse";
            put(a);
            put(b);
            put_result([&] { return SystemEq(a, b).SolveSystem(); });
            *out << "solve_by_inverse";
            put(a);
            put(c);
            put_result([&] { return ~a * c; });
        }
    const Matrix rectangle = support::to_library(gen.mat(2, 3, Values::random));
    *out << "inv";
    put(rectangle);
    put_result([&] { return ~rectangle; });
    for (int n : {2, 7, 50}) {
        const Matrix p = support::to_library(gen.permutation(n));
        *out << "inv";
        put(p);
        put_result([&] { return ~p; });
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: python_bits OUTPUT\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    out = &file;
    file << "version " << TARNVELL_VERSION_MAJOR << '.' << TARNVELL_VERSION_MINOR << '.'
         << TARNVELL_VERSION_PATCH << '\n';
    support::Generator gen(30);
    put_products(gen);
    put_vectors(gen);
    put_inversions(gen);
    file.close();
    return file ? 0 : 1;
}
