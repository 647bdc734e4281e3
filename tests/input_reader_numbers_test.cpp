// The tools' input reader takes a word as a number exactly when `>>` into a double
// reads the whole word on this platform, with the value `>>` gives, and warns of a
// number that is not zero but reads as zero. Each text of the table goes through
// both; where the platforms' extractions differ (hexadecimal, inf and nan, the
// edges of the range) the two must still agree.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "input_reader.hpp"
#include "support/bits.hpp"

namespace {

struct Text {
    const char* word;
    bool nonzero; // names a number other than zero, whatever the platform makes of it
};

const Text texts[] = {
    {"0", false},
    {"-0", false},
    {"+0.000", false},
    {"0e999", false},
    {"00", false},
    {"1", true},
    {"-1", true},
    {"+1", true},
    {".5", true},
    {"5.", true},
    {"1e3", true},
    {"1E+3", true},
    {"1e-3", true},
    {"0.1", true},
    {"123456789012345678901234567890", true},
    {"0.30000000000000004", true},
    {"1.7976931348623157e308", true},
    {"1.7976931348623159e308", true},
    {"1e308", true},
    {"1e309", true},
    {"-1e999", true},
    {"2.2250738585072014e-308", true},
    {"2.2250738585072011e-308", true},
    {"1e-310", true},
    {"5e-324", true},
    {"4.9406564584124654e-324", true},
    {"2e-324", true},
    {"1e-400", true},
    {"-1e-400", true},
    {"0x10", true},
    {"0x1p4", true},
    {"0X1P-3", true},
    {"0x1p-2000", true},
    {"0x0p1", false},
    {"0x", false},
    {"nan", true},
    {"NaN", true},
    {"-nan", true},
    {"nan(1)", true},
    {"inf", true},
    {"-inf", true},
    {"INF", true},
    {"infinity", true},
    {"Infinity", true},
    {"in", true},
    {"1e", true},
    {"1e+", true},
    {"e1", false},
    {"1.5.2", true},
    {"1,5", true},
    {"--1", true},
    {"+-1", true},
    {"1d", true},
    {"1f", true},
    {"x", false},
    {".", false},
    {"-", false},
    {"+", false},
};

// What `>>` makes of the word, alone in a stream.
struct Extracted {
    bool number;
    double value;
};

Extracted extracted(const std::string& word)
{
    std::istringstream in(word);
    double value = 0.0;
    in >> value;
    const bool whole = !in.fail() && in.peek() == std::char_traits<char>::eof();
    return {whole, value};
}

TEST(InputReaderNumbers, ReadAsTheStreamExtractionReadsThem)
{
    for (const Text& text : texts) {
        SCOPED_TRACE(text.word);
        std::istringstream input(std::string("  ") + text.word + "\n");
        InputReader reader(input);
        std::vector<double> values;
        const bool read = reader.numbers(1, "one number", "nothing", values);
        const Extracted want = extracted(text.word);
        ASSERT_EQ(read, want.number) << reader.error();
        if (!read) {
            EXPECT_EQ(reader.error(), "malformed or out-of-range number '" + std::string(text.word) +
                                          "' at line 1, column 3");
            continue;
        }
        ASSERT_EQ(values.size(), 1u);
        EXPECT_TRUE(support::same_bits_as(values[0], want.value));
        const bool reads_as_zero = text.nonzero && values[0] == 0.0;
        ASSERT_EQ(reader.warnings().size(), reads_as_zero ? 1u : 0u);
        if (reads_as_zero)
            EXPECT_EQ(reader.warnings()[0], "warning: '" + std::string(text.word) +
                                                "' at line 1, column 3 reads as " +
                                                (std::signbit(values[0]) ? "-0" : "0") +
                                                ": it is not zero but smaller than the smallest double");
    }
}

} // namespace
