// Operations on distinct objects from eight threads at once: every operation, and
// the matrix-vector product's size message from all of them. Each thread checks its
// own results against the reference bit for bit; run under ThreadSanitizer this
// also shows that no operation touches shared state.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <iostream>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/bits.hpp"
#include "support/convert.hpp"
#include "support/generate.hpp"
#include "support/reference.hpp"

using support::Generator;
using support::same_bits_as;
using support::to_library;
using support::to_reference;
using support::Values;
using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;

namespace {

// Both newlines belong to the message. The final check compares total lengths, so this text has to
// match what the library writes character for character.
const char size_message[] = "\nThe number of column of matrix <> the size of vector\n";
const int thread_count = 8;
const int rounds = 3;
// 70 reaches the blocked and packed paths of the products and the inversion.
const int sizes[] = {1, 5, 70};

// Collects the failed checks of one thread.
struct Faults {
    // Stays empty as long as every check passes, which is what the main thread tests for after the
    // join.
    std::string text;
    void check(const std::string& what, const ::testing::AssertionResult& result)
    {
        // The comparisons of == and != are passed as plain booleans and carry no message, so the
        // name in front is what identifies such a failure.
        if (!result)
            text += what + ": " + result.message() + "\n";
    }
};

// Extraction reads as many numbers as the object holds, so the target needs the dimensions of the
// original. The two overloads let read_back treat vectors and matrices alike.
Vector blank_like(const Vector& v) { return Vector(v.size()); }
Matrix blank_like(const Matrix& m) { return Matrix(m.rows(), m.cols()); }

// The value written with 17 digits and read back into a fresh object.
template <class T> T read_back(const T& value)
{
    // Both streams are local, so threads calling this at the same time share no formatting state.
    // Callers pass finite values, because the written forms of infinity and NaN do not read back
    // with every standard library.
    std::ostringstream out;
    out.precision(17);
    out << value;
    std::istringstream in(out.str());
    T back = blank_like(value);
    in >> back;
    return back;
}

// The reference values a and b stay unchanged throughout, while va and vb serve as operands.
// Checks that modify an operand therefore have to come after those that still need its original
// value.
void vector_operations(Generator& gen, int n, Faults& faults)
{
    const reference::Vec a = gen.vec(n, Values::special), b = gen.vec(n, Values::special);
    const double x = gen.value(Values::special);
    Vector va = to_library(a), vb = to_library(b);

    faults.check("vector copy", same_bits_as(Vector(va), a));
    // One element longer than the source, so the assignment has to change the size and not just
    // overwrite elements.
    Vector assigned(n + 1);
    assigned = vb;
    faults.check("vector assignment", same_bits_as(assigned, b));
    faults.check("vector sum", same_bits_as(va + vb, reference::sum(a, b)));
    faults.check("vector difference", same_bits_as(va - vb, reference::difference(a, b)));
    faults.check("dot", same_bits_as(va * vb, reference::dot(a, b)));
    faults.check("norma", same_bits_as(va.norma(), reference::norma(a)));
    faults.check("V_cos", same_bits_as(V_cos(va, vb), reference::cosine(a, b)));
    faults.check("vector ==", ::testing::AssertionResult((va == vb) == reference::equal(a, b)));
    faults.check("vector !=", ::testing::AssertionResult((va != vb) == 1 - reference::equal(a, b)));
    // Scaling and negation come last because va * x and -vb change va and vb themselves. Placed
    // earlier, they would make the sums, products and comparisons above run on altered operands.
    reference::Vec scaled = a, negated = b;
    reference::scale(scaled, x);
    reference::negate(negated);
    faults.check("vector scaling", same_bits_as(va * x, scaled));
    faults.check("vector negation", same_bits_as(-vb, negated));

    // Drawn separately since the special values include infinities and NaNs, which may fail to
    // read back as text.
    const reference::Vec finite = gen.vec(n, Values::random);
    faults.check("vector text", same_bits_as(read_back(to_library(finite)), finite));
}

void matrix_operations(Generator& gen, int n, Faults& faults)
{
    const reference::Mat a = gen.mat(n, n, Values::special), b = gen.mat(n, n, Values::special);
    const reference::Vec v = gen.vec(n, Values::special);
    const double x = gen.value(Values::special);
    Matrix ma = to_library(a), mb = to_library(b);

    faults.check("matrix copy", same_bits_as(Matrix(ma), a));
    // Differs from the source in both dimensions, by one row and two columns, so neither can be
    // left as it was.
    Matrix assigned(n + 1, n + 2);
    assigned = mb;
    faults.check("matrix assignment", same_bits_as(assigned, b));
    faults.check("matrix sum", same_bits_as(ma + mb, reference::sum(a, b)));
    faults.check("matrix difference", same_bits_as(ma - mb, reference::difference(a, b)));
    faults.check("matrix ==", ::testing::AssertionResult((ma == mb) == reference::equal(a, b)));
    faults.check("matrix !=", ::testing::AssertionResult((ma != mb) == 1 - reference::equal(a, b)));
    faults.check("matrix-vector product", same_bits_as(ma * to_library(v), reference::product(a, v)));
    faults.check("matrix product", same_bits_as(ma * mb, reference::product(a, b)));

    // Random values, so that the elimination runs through every step.
    const reference::Mat square = gen.mat(n, n, Values::random);
    // Drawn whether or not the matrix turns out to be invertible, so the later inputs of a seed do
    // not depend on the outcome of the elimination.
    const reference::Vec right = gen.vec(n, Values::random);
    const reference::Inverse inverse = reference::inverse(square);
    const reference::Solution solution = reference::solve(square, right);
    // A zero pivot leaves the reference without values to compare, so both checks are skipped. The
    // two conditions agree, because solve runs the same inversion on the same matrix.
    if (inverse.thrown.empty() && solution.thrown.empty()) {
        faults.check("inverse", same_bits_as(~to_library(square), inverse.value));
        const SystemEq system(to_library(square), to_library(right));
        faults.check("SolveSystem", same_bits_as(system.SolveSystem(), solution.value));
    }

    faults.check("matrix text", same_bits_as(read_back(to_library(square)), square));

    // The reference functions modify their argument, so they work on copies and a and b keep the
    // generated values.
    reference::Mat scaled = a, negated = b;
    reference::scale(scaled, x);
    reference::negate(negated);
    faults.check("matrix scaling", same_bits_as(ma * x, scaled));
    faults.check("matrix negation", same_bits_as(-mb, negated));
}

// The matrix-vector product with a longer vector: writes the size message once.
void mismatched_product(Generator& gen, int n, Faults& faults)
{
    const reference::Mat a = gen.mat(n, n, Values::random);
    // One element more than the matrix has columns. The reference stops at the shorter count, so
    // for n = 5 the sixth element must not affect the result.
    const reference::Vec v = gen.vec(n + 1, Values::random);
    faults.check("mismatched matrix-vector product",
                 same_bits_as(to_library(a) * to_library(v), reference::product(a, v)));
}

// The seed fixes every input, and the generator and the faults are local to the call. The
// generator runs on across rounds, so each round gets new values. One call makes nine mismatched
// products: three rounds of three sizes.
std::string exercise(unsigned seed)
{
    Generator gen(seed);
    Faults faults;
    for (int round = 0; round < rounds; ++round)
        for (int n : sizes) {
            vector_operations(gen, n, faults);
            matrix_operations(gen, n, faults);
            mismatched_product(gen, n, faults);
        }
    return faults.text;
}

// Stands in for the console stream's buffer while the threads run: keeps what they
// write, one whole insertion at a time. Sanitizer reports still reach standard error.
class SharedText : public std::streambuf {
public:
    // The returned string is built before the lock is released, because locals are destroyed after
    // the return value has been initialised.
    std::string take()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return std::move(text);
    }

protected:
    // Holding the lock for all n characters keeps one insertion in one piece. If threads could
    // interleave within it, the search for whole messages would miss some.
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        text.append(s, static_cast<std::size_t>(n));
        return n;
    }
    // Single characters arrive here because the buffer has no put area. The lock is left to
    // xsputn: the mutex is not recursive, so taking it here too would block the thread on itself.
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char one = traits_type::to_char_type(c);
        xsputn(&one, 1);
        return c;
    }

private:
    std::mutex mutex;
    std::string text;
};

// Counts matches that do not overlap, since the search resumes behind each one: "aa" occurs twice
// in "aaaa". The part must not be empty, or the position would not advance.
std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(Threads, EightThreadsOnDistinctObjects)
{
    // Given its full size before any thread starts and not resized afterwards, so each thread can
    // assign its own element without a lock.
    std::vector<std::string> faults(thread_count);
    SharedText console;
    // The redirection has to be in place before the first thread starts and stay until the last
    // has joined, since swapping the buffer is not synchronised with writes to the stream.
    std::streambuf* const standard_error = std::cerr.rdbuf(&console);
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < thread_count; ++t)
            threads.emplace_back([t, &faults] {
                // The index is captured by value because the loop goes on changing it. Seeds 100
                // to 107 give each thread different inputs.
                faults[static_cast<std::size_t>(t)] = exercise(100u + static_cast<unsigned>(t));
            });
        // Joining makes the threads' results visible here, and it is required: destroying a thread
        // that is still joinable terminates the program.
        for (std::thread& thread : threads)
            thread.join();
    }
    // Restored before console goes out of scope, so that std::cerr is not left pointing at a
    // destroyed buffer.
    std::cerr.rdbuf(standard_error);
    const std::string written = console.take();

    for (int t = 0; t < thread_count; ++t)
        EXPECT_EQ(faults[static_cast<std::size_t>(t)], "") << "thread " << t;
#if !defined(_WIN32) // a Windows DLL writes to its own std::cerr, which no program redirects
    // One message per mismatched product: 8 threads, 3 rounds and 3 sizes give 72.
    const std::size_t messages =
        static_cast<std::size_t>(thread_count * rounds) * (sizeof sizes / sizeof sizes[0]);
    EXPECT_EQ(occurrences(written, size_message), messages);
    // The terminating zero is not written, hence the minus one. With the count already checked, an
    // equal total length leaves no room for any other output.
    EXPECT_EQ(written.size(), messages * (sizeof size_message - 1)) << "something else was written";
#endif
}

} // namespace
