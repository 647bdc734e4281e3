// Text forms: the exact characters written, the stream's own settings honoured, a
// flush at every line end, and reading exactly the object's count of numbers.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "support/bits.hpp"
#include "support/build.hpp"
#include "support/convert.hpp"
#include "support/extraction.hpp"

using support::matrix_of;
using support::overflowed;
using support::same_bits_as;
using support::to_reference;
using support::vector_of;
using tarnvell::Matrix;
using tarnvell::Vector;

namespace {

// Negated in the round trip below, it gives the finite double with the largest magnitude there is.
const double max = std::numeric_limits<double>::max();

TEST(Text, WrittenCharacters)
{
    // Each case gets the whole stream rather than a value to print, so its callback can set
    // manipulators before the insertion and write more after it.
    struct Case {
        const char* what;
        std::function<void(std::ostream&)> write;
        std::string text;
    };
    // A vector puts one element on a line with nothing before it; a matrix puts a space before
    // every element and ends each row with a newline. So three rows without columns give three
    // bare newlines, and no rows give no text at all.
    const Case cases[] = {
        {"vector",
         [](std::ostream& o) {
             o << vector_of({1.5, 2});
         },
         "1.5\n2\n"},
        {"empty vector", [](std::ostream& o) { o << Vector(0); }, ""},
        {"vector of zeros", [](std::ostream& o) { o << Vector(3); }, "0\n0\n0\n"},
        {"signed zero and infinity",
         [](std::ostream& o) {
             o << vector_of({-0.0, -std::numeric_limits<double>::infinity()});
         },
         "-0\n-inf\n"},
        {"2x3 zeros", [](std::ostream& o) { o << Matrix(2, 3); }, " 0 0 0\n 0 0 0\n"},
        {"2x3",
         [](std::ostream& o) {
             o << matrix_of({{1, 2, 3}, {4, 5, 6}});
         },
         " 1 2 3\n 4 5 6\n"},
        {"3x0", [](std::ostream& o) { o << Matrix(3, 0); }, "\n\n\n"},
        {"0x3", [](std::ostream& o) { o << Matrix(0, 3); }, ""},
        {"precision",
         [](std::ostream& o) {
             // In the default notation precision counts significant digits, so 3.14159 becomes
             // 3.14. With std::fixed, as in the next case, it counts digits after the point and 1
             // becomes 1.00.
             o << std::setprecision(3) << vector_of({3.14159, 2.71828});
         },
         "3.14\n2.72\n"},
        {"fixed and precision",
         [](std::ostream& o) {
             o << std::fixed << std::setprecision(2) << matrix_of({{1, 2.5}});
         },
         " 1.00 2.50\n"},
        {"showpos",
         [](std::ostream& o) {
             o << std::showpos << vector_of({1, -2});
         },
         "+1\n-2\n"},
        {"pending width is the first element's",
         [](std::ostream& o) {
             // A width lasts for one formatted insertion and then falls back to 0. The first
             // element takes it, so 1 is padded to ****1 and 2 is written bare.
             o << std::setfill('*') << std::setw(5) << vector_of({1, 2});
         },
         "****1\n2\n"},
        {"pending width is the first space's",
         [](std::ostream& o) {
             // The first thing a matrix inserts is the space before element (0, 0), so the width
             // of 3 pads that space to "** " and the number 1 follows unpadded.
             o << std::setfill('*') << std::setw(3) << matrix_of({{1, 2}, {3, 4}});
         },
         "** 1 2\n 3 4\n"},
        {"width left for an empty vector", [](std::ostream& o) { o << std::setw(3) << Vector(0) << 7; },
         "  7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new stream for each case, since fill, precision and flags would otherwise carry over
        // into the next one.
        std::ostringstream out;
        c.write(out);
        EXPECT_EQ(out.str(), c.text);
    }
}

// Records the text written so far at every flush.
class FlushRecorder : public std::streambuf {
public:
    // Every entry is the whole text up to that flush, so successive entries are growing prefixes
    // and not separate lines.
    std::vector<std::string> flushes;

protected:
    // No put area is ever set, so the default buffer functions hand over every character here one
    // at a time and nothing is held back unseen between flushes.
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            text.push_back(traits_type::to_char_type(c));
        // Any value other than eof reports success; returning eof would make the stream set its
        // badbit and stop writing.
        return traits_type::not_eof(c);
    }
    // Reached through the stream's flush. The text is copied and not cleared, and the 0 tells the
    // stream that the flush succeeded.
    int sync() override
    {
        flushes.push_back(text);
        return 0;
    }

private:
    std::string text;
};

TEST(Text, FlushAfterEveryLine)
{
    struct Case {
        const char* what;
        std::function<void(std::ostream&)> write;
        std::vector<std::string> flushes;
    };
    const Case cases[] = {
        {"vector",
         [](std::ostream& o) {
             o << vector_of({1, 2, 3});
         },
         {"1\n", "1\n2\n", "1\n2\n3\n"}},
        {"2x2",
         [](std::ostream& o) {
             o << matrix_of({{1, 2}, {3, 4}});
         },
         {" 1 2\n", " 1 2\n 3 4\n"}},
        {"3x0", [](std::ostream& o) { o << Matrix(3, 0); }, {"\n", "\n\n", "\n\n\n"}},
        {"0x3", [](std::ostream& o) { o << Matrix(0, 3); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlushRecorder recorder;
        std::ostream out(&recorder);
        c.write(out);
        // Comparing the complete list catches a missing flush as well as an extra one: a vector of
        // three needs exactly three, and a matrix without rows needs none.
        EXPECT_EQ(recorder.flushes, c.flushes);
    }
}

TEST(Text, ReadingTakesExactlyTheElementCount)
{
    // Four numbers for three elements: the 10 has to stay in the stream, and it must still be
    // there after the read into the empty vector.
    std::istringstream in("7 8 9 10");
    Vector v(3);
    in >> v;
    EXPECT_TRUE(same_bits_as(v, reference::Vec{7, 8, 9}));
    Vector none(0);
    in >> none;
    double rest = 0;
    EXPECT_TRUE(in >> rest);
    EXPECT_EQ(rest, 10.0);

    // The line breaks deliberately disagree with the rows of the matrix. Any whitespace separates
    // numbers, so the first six fill it row by row and the 7 is left over.
    std::istringstream rows("1 2 3\n4\n5 6 7");
    Matrix m(2, 3);
    rows >> m;
    EXPECT_TRUE(same_bits_as(m, to_reference(matrix_of({{1, 2, 3}, {4, 5, 6}}))));
    // With no elements to fill, neither read may consume the 7 or put the stream into a failed
    // state, or the extraction that follows would not succeed.
    Matrix no_rows(0, 3), no_cols(3, 0);
    rows >> no_rows >> no_cols;
    EXPECT_TRUE(rows >> rest);
    EXPECT_EQ(rest, 7.0);
}

TEST(Text, WrittenAtFullPrecisionReadsBackExactly)
{
    // Values that lose something easily: the sign of zero, two fractions with no exact binary
    // form, the smallest normal number and the largest magnitude.
    const Vector v = vector_of({-0.0, 0.1, std::numeric_limits<double>::min(), -max, 1.0 / 3});
    std::stringstream text;
    // max_digits10 is 17 for double, enough to identify each finite value uniquely. The default of
    // 6 would write 1.0 / 3 as 0.333333, which reads back as a different number.
    text << std::setprecision(std::numeric_limits<double>::max_digits10) << v;
    // The size has to be set beforehand, because extraction fills the elements the object already
    // has and does not grow it.
    Vector back(v.size());
    text >> back;
    EXPECT_TRUE(same_bits_as(back, to_reference(v)));
}

// The element gets what the standard extraction stores (0 when malformed, with
// libstdc++ the written forms of infinities and NaNs included; on overflow the
// largest double with its sign with libstdc++ and infinity with libc++; nothing at
// the end of the text); the failbit stays and the remaining elements keep their
// values.
TEST(Text, FailedExtraction)
{
    struct Case {
        const char* text;
        reference::Vec want;
    };
    // The target starts as three nines, so a 9 in the expected values marks an element that was
    // not written. In "1 x 3" the 1 is stored, the x fails and stores 0, and the 3 is not reached.
    const Case vector_cases[] = {
        {"1 x 3", {1, 0, 9}},
        {"1 2 +", {1, 2, 0}},
        {"1e999 2 3", {overflowed, 9, 9}},
        {"1 -1e999 3", {1, -overflowed, 9}},
        {"1 2", {1, 2, 9}},
        {"", {9, 9, 9}},
#if !defined(_LIBCPP_VERSION) // libc++ reads these words as numbers (see below)
        {"inf 2 3", {0, 9, 9}},
        {"1 nan 3", {1, 0, 9}},
        {"1 -inf 3", {1, 0, 9}},
#endif
    };
    for (const Case& c : vector_cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        Vector v = vector_of({9, 9, 9});
        in >> v;
        EXPECT_TRUE(in.fail());
        EXPECT_TRUE(same_bits_as(v, c.want));
    }

    // Elements are listed row by row. The overflow in the second text hits element (1, 0), so 5
    // and 6 stay unread although they are well formed.
    const Case matrix_cases[] = {
        {"1 2 x 4", {1, 2, 0, 9, 9, 9}},
        {"1 2 3 -1e999 5 6", {1, 2, 3, -overflowed, 9, 9}},
        {"1 2 3 4", {1, 2, 3, 4, 9, 9}},
    };
    for (const Case& c : matrix_cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        Matrix m = matrix_of({{9, 9, 9}, {9, 9, 9}});
        in >> m;
        EXPECT_TRUE(in.fail());
        reference::Mat want(2, 3);
        // Unfolds the row-by-row list into the column table of the reference matrix: index 3
        // becomes (1, 0) and index 5 becomes (1, 2).
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j)
                want.at(i, j) = c.want[static_cast<std::size_t>(3 * i + j)];
        EXPECT_TRUE(same_bits_as(m, want));
    }
}

// Overflowing and subnormal texts and the words inf and nan, where each standard
// library reads in its own way: the element and the failbit are what this build's
// library is known to give.
TEST(Text, ExtractionWhereTheStandardLibrariesDiffer)
{
    for (const support::Extraction& known : support::differing_extractions) {
        SCOPED_TRACE(std::string(known.text) + " with " + support::standard_library);
        std::istringstream in(known.text);
        Vector v(1);
        in >> v;
        EXPECT_EQ(in.fail(), known.failed);
        // Bits are compared because a NaN is unequal to itself and == would not tell 0.0 from
        // -0.0.
        EXPECT_EQ(support::bits_of(v[0]), known.bits);
    }
}

} // namespace
