// result_bits SYSTEM OUTPUT: writes to the file OUTPUT the library's results on
// fixed inputs: every double as its 64-bit pattern in hex (any NaN as "nan", its
// payload being no part of the result), the text forms as the streams write them,
// numbers read back from hard decimal texts, the texts the standard libraries read
// differently each checked against its own library's known result, and the
// solution of the system in the file SYSTEM as tarnvell-solve prints it. The same program built for two
// platforms must write the same bytes.
#include <tarnvell/tarnvell.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "support/convert.hpp"
#include "support/extraction.hpp"
#include "support/generate.hpp"
#include "system_reader.hpp"

using support::Values;
using tarnvell::Matrix;
using tarnvell::Vector;

namespace {

void put(std::ostream& out, double x)
{
    if (std::isnan(x)) {
        out << " nan";
        return;
    }
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    char hex[20];
    std::snprintf(hex, sizeof hex, " %016llx", static_cast<unsigned long long>(bits));
    out << hex;
}

void put(std::ostream& out, const std::string& label, double x)
{
    out << label;
    put(out, x);
    out << '\n';
}

void put(std::ostream& out, const std::string& label, const Vector& v)
{
    out << label;
    for (int i = 0; i < v.size(); ++i)
        put(out, v[i]);
    out << '\n';
}

void put(std::ostream& out, const std::string& label, const Matrix& m)
{
    out << label;
    for (int j = 0; j < m.cols(); ++j)
        for (int i = 0; i < m.rows(); ++i)
            put(out, m(i, j));
    out << '\n';
}

void put_arithmetic(std::ostream& out)
{
    const Values kinds[] = {Values::random, Values::integers, Values::special, Values::huge};
    const int sizes[] = {1, 3, 8, 17, 33, 64, 100};
    support::Generator gen(20);
    for (Values kind : kinds)
        for (int n : sizes) {
            const std::string at = std::string(" ") + name(kind) + " n=" + std::to_string(n) + ":";
            Vector a = support::to_library(gen.vec(n, kind));
            const Vector b = support::to_library(gen.vec(n, kind));
            const Matrix m = support::to_library(gen.mat(n, n, kind));
            const Matrix p = support::to_library(gen.mat(n, n + 1, kind));
            const double x = gen.value(kind);
            put(out, "sum" + at, a + b);
            put(out, "difference" + at, a - b);
            put(out, "dot" + at, a * b);
            put(out, "norma" + at, a.norma());
            put(out, "cosine" + at, V_cos(a, b));
            put(out, "matrix-vector" + at, m * a);
            put(out, "matrix-matrix" + at, m * p);
            put(out, "matrix sum" + at, m + m);
            try {
                put(out, "inverse" + at, ~m);
            } catch (const char* message) {
                out << "inverse" << at << " throws " << message << '\n';
            }
            put(out, "scaled" + at, Vector(a) * x);
            put(out, "negated" + at, -a);
        }
}

void put_text(std::ostream& out)
{
    const double inf = std::numeric_limits<double>::infinity();
    Vector v(9);
    const double values[] = {0.1, -0.0, 1e23,    5e-324,     -1.7976931348623157e308,
                             inf, -inf, 1.0 / 3, 123456789.0};
    for (int i = 0; i < v.size(); ++i)
        v[i] = values[i];
    std::ostringstream text;
    text << v << std::setprecision(std::numeric_limits<double>::max_digits10) << v;
    Matrix m(2, 2);
    m(0, 0) = 0.5, m(0, 1) = -2.25, m(1, 0) = 1e-7, m(1, 1) = 6.02214076e23;
    text << m;
    out << "text:\n" << text.str();

    // Decimal texts next to rounding boundaries: each must come back as the double
    // nearest to it. Each is read from a stream of its own, so that a failbit on
    // one (libc++ sets it on some subnormal texts) leaves the others be.
    const char* const hard[] = {"0.1",
                                "1e23",
                                "9007199254740993",
                                "2.2250738585072011e-308",
                                "4.9406564584124654e-324",
                                "2.4703282292062328e-324",
                                "1.7976931348623157e308",
                                "8.98846567431158e307",
                                "1.00000000000000011102230246251565404236316680908203125",
                                "1.00000000000000011102230246251565404236316680908203126",
                                "0.3000000000000000444089209850062616169452667236328125"};
    Vector read(static_cast<int>(sizeof hard / sizeof hard[0]));
    for (int i = 0; i < read.size(); ++i) {
        std::istringstream in(hard[i]);
        Vector one(1);
        in >> one;
        read[i] = one[0];
    }
    put(out, "read", read);
}

// The texts on which libstdc++ and libc++ differ (overflow, subnormals): each
// outcome is compared with what this build's standard library is known to do, and
// the line says so, so that the file is the same with either library.
void put_differing_extractions(std::ostream& out)
{
    out << "read where the standard libraries differ:\n";
    for (const support::Extraction& known : support::differing_extractions) {
        std::istringstream in(known.text);
        Vector one(1);
        in >> one;
        std::uint64_t bits;
        std::memcpy(&bits, &one[0], sizeof bits);
        out << ' ' << known.text << ": ";
        if (bits == known.bits && in.fail() == known.failed) {
            out << "as the standard library is known to read it\n";
            continue;
        }
        out << std::hex << bits << (in.fail() ? " failbit" : "") << ", where " << support::standard_library
            << " is known to give " << known.bits << (known.failed ? " failbit" : "") << std::dec << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: result_bits SYSTEM OUTPUT\n";
        return 2;
    }
    std::ifstream system_file(argv[1]);
    ReadResult read = read_system(system_file);
    if (!read.system) {
        std::cerr << "result_bits: " << argv[1] << ": " << read.error << "\n";
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << "solution:\n"
        << std::setprecision(std::numeric_limits<double>::max_digits10) << read.system->SolveSystem()
        << std::setprecision(6);
    put_arithmetic(out);
    put_text(out);
    put_differing_extractions(out);
    out.close();
    return out ? 0 : 1;
}
