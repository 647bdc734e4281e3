// Differential fuzzer: bytes become shapes and values (special values included) and
// every arithmetic operation is checked against the tests' literal reference, bit
// for bit (NaN matches NaN).
#include <tarnvell/tarnvell.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>

#include "check.hpp"
#include "support/convert.hpp"
#include "support/reference.hpp"

using support::to_library;
using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;

namespace {

// Reads the input byte by byte; past its end a generator seeded by the input goes
// on, so that large shapes still get varied values.
class Source {
public:
    // Folds every input byte into the state up front, so the values generated past the end depend
    // on the whole input and the same input replays the same run. The bytes are not copied: data
    // must stay valid as long as the Source is read.
    Source(const std::uint8_t* data, std::size_t size)
        : at(data), left(size), state(0x9e3779b97f4a7c15u ^ size)
    {
        for (std::size_t i = 0; i < size; ++i)
            state = (state ^ data[i]) * 0x100000001b3u;
    }

    std::uint8_t byte()
    {
        if (left > 0) {
            --left;
            return *at++;
        }
        // xorshift64
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Hands out the top eight bits of the new state.
        return static_cast<std::uint8_t>(state >> 56);
    }

    // Mostly 0 to 9; one byte in sixteen gives 16 to 76, reaching the blocked kernels.
    int count()
    {
        // For example, 237 gives 7, 240 gives 16 and 255 gives 16 + 15 * 4 = 76. Zero is a
        // possible size, so empty vectors and matrices are tested too; 10 to 15 do not occur.
        const std::uint8_t b = byte();
        return b < 240 ? b % 10 : 16 + (b - 240) * 4;
    }

    double value()
    {
        static const double specials[] = {0.0,
                                          -0.0,
                                          1.0,
                                          -1.0,
                                          0.5,
                                          3.0,
                                          1.0 / 3.0,
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::denorm_min(),
                                          -std::numeric_limits<double>::denorm_min(),
                                          std::numeric_limits<double>::min(),
                                          std::numeric_limits<double>::max(),
                                          -std::numeric_limits<double>::max(),
                                          1.0 + std::numeric_limits<double>::epsilon()};
        // The first byte picks the kind of value: a quarter of its range gives a special, an
        // eighth a raw bit pattern, and the rest a small fraction.
        const std::uint8_t kind = byte();
        // The table has 16 entries, so each is reached by four of the 64 kinds; 9, 25, 41 and 57
        // all give the NaN.
        if (kind < 64)
            return specials[kind % (sizeof specials / sizeof specials[0])];
        if (kind < 96) {
            // Eight bytes, the most significant first, become the bits of a double, so any
            // exponent, subnormal or NaN payload can turn up. memcpy copies the bits without
            // breaking the aliasing rules.
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = bits << 8 | byte();
            double x;
            std::memcpy(&x, &bits, sizeof x);
            return x;
        }
        // Kind 97 followed by byte 131 gives (131 - 128) / (1 + 1) = 1.5. Divisors such as 3 and 7
        // give values that are not exact in binary, so that rounding differences can show.
        return (static_cast<double>(byte()) - 128.0) / (1 + kind % 8);
    }

    reference::Vec vec(int n)
    {
        reference::Vec v(static_cast<std::size_t>(n));
        for (double& x : v)
            x = value();
        return v;
    }

    reference::Mat mat(int rows, int cols)
    {
        // The elements are drawn column by column, so consecutive input bytes run down a column of
        // the matrix.
        reference::Mat m(rows, cols);
        for (reference::Vec& column : m.columns)
            for (double& x : column)
                x = value();
        return m;
    }

private:
    const std::uint8_t* at;
    std::size_t left;
    std::uint64_t state;
};

void vector_operations(Source& in)
{
    const int n = in.count();
    // The declarators are evaluated from left to right, so a takes its bytes before b and b before
    // shorter. shorter is empty when n is 0 or 1.
    const reference::Vec a = in.vec(n), b = in.vec(n), shorter = in.vec(n / 2);
    const double x = in.value();
    Vector va = to_library(a), vb = to_library(b);

    check::same("vector sum", va + vb, reference::sum(a, b));
    check::same("vector difference", va - vb, reference::difference(a, b));
    check::same("dot", va * vb, reference::dot(a, b));
    check::same("dot with a shorter vector", va * to_library(shorter), reference::dot(a, shorter));
    check::same("norma", va.norma(), reference::norma(a));
    check::same("V_cos", V_cos(va, vb), reference::cosine(a, b));
    check::that((va == vb) == reference::equal(a, b), "vector ==");
    check::that((va != vb) == 1 - reference::equal(a, b), "vector !=");
    // The expected answer comes from the reference and is not fixed at true, because a may hold a
    // NaN, which is unequal even to itself.
    check::that((va == Vector(va)) == reference::equal(a, a), "vector == its copy");
    // scale and negate change their argument in place, so they work on copies and leave a and b as
    // drawn.
    reference::Vec scaled = a, negated = b;
    reference::scale(scaled, x);
    reference::negate(negated);
    check::same("vector scaling", va * x, scaled);
    check::same("vector negation", -vb, negated);
}

void matrix_operations(Source& in)
{
    // a and c are both m x k, so they can be added and compared; b is k x n, so that a * b has
    // matching inner sizes.
    const int m = in.count(), k = in.count(), n = in.count();
    const reference::Mat a = in.mat(m, k), c = in.mat(m, k), b = in.mat(k, n);
    const reference::Vec v = in.vec(k), other = in.vec(in.count());
    const double x = in.value();
    Matrix ma = to_library(a), mc = to_library(c);

    check::same("matrix sum", ma + mc, reference::sum(a, c));
    check::same("matrix difference", ma - mc, reference::difference(a, c));
    check::that((ma == mc) == reference::equal(a, c), "matrix ==");
    check::that((ma != mc) == 1 - reference::equal(a, c), "matrix !=");
    check::same("matrix-vector product", ma * to_library(v), reference::product(a, v));
    // The length of other is drawn separately from k, so this covers the library's result for a
    // mismatch as well; when the two happen to agree it is an ordinary product.
    check::same("matrix-vector product, other size", ma * to_library(other), reference::product(a, other));
    check::same("matrix product", ma * to_library(b), reference::product(a, b));
    // An n x k right operand meets the k columns of ma with n rows, so the product must throw
    // whenever n differs from k. If nothing is thrown, thrown stays empty and the comparison below
    // fails.
    if (n != k) {
        const char* thrown = "";
        try {
            static_cast<void>(ma * to_library(in.mat(n, k)));
        } catch (const char* message) {
            thrown = message;
        }
        check::that(std::string(thrown) ==
                        "\nThe number of column of first matrix <> the number of rows the second matrix\n",
                    "matrix product of unequal inner sizes");
    }
    reference::Mat scaled = a, negated = c;
    reference::scale(scaled, x);
    reference::negate(negated);
    check::same("matrix scaling", ma * x, scaled);
    check::same("matrix negation", -mc, negated);
}

// Inversion of a square or rectangular matrix, and the solution of its system.
void inversion(Source& in)
{
    const int n = in.count();
    // Seven values of the byte in eight keep the matrix square; the others draw the number of
    // columns separately, which may still come out equal to n.
    const int cols = in.byte() < 224 ? n : in.count();
    const reference::Mat a = in.mat(n, cols);
    const reference::Vec b = in.vec(n);
    const Matrix ma = to_library(a);

    // The reference records the message it expects in thrown, empty for success. A returned
    // inverse must match in value and have no expected message; a thrown one must match the
    // message. A failed check aborts and does not throw, so the handler below cannot swallow it.
    const reference::Inverse want = reference::inverse(a);
    try {
        check::same("inverse", ~ma, want.value);
        check::that(want.thrown.empty(), "inverse should have thrown " + want.thrown);
    } catch (const char* message) {
        check::that(message == want.thrown, std::string("inverse threw ") + message);
    }
    // Inverting must not alter its operand, whether it returned or threw; ma is also used to build
    // the system below.
    check::same("operand after inversion", ma, a);

    const reference::Solution solution = reference::solve(a, b);
    // Declared const, so this compiles only while SolveSystem can be called on a const system. The
    // outcome is judged as for the inverse: value or message, never both.
    const SystemEq system(ma, to_library(b));
    try {
        check::same("SolveSystem", system.SolveSystem(), solution.value);
        check::that(solution.thrown.empty(), "SolveSystem should have thrown " + solution.thrown);
    } catch (const char* message) {
        check::that(message == solution.thrown, std::string("SolveSystem threw ") + message);
    }
}

} // namespace

// libFuzzer calls this once before the first input. Without a buffer std::cerr discards what is
// written to it, while check::fail still reports because it prints through stdio's stderr.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The matrix-vector product's size message is expected; keep the log readable.
    std::cerr.rdbuf(nullptr);
    return 0;
}

// The three groups draw from one Source in turn, each going on where the last one stopped. Adding,
// removing or reordering a draw therefore changes what an already saved input tests.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Source in(data, size);
    vector_operations(in);
    matrix_operations(in);
    inversion(in);
    return 0;
}
