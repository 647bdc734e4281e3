/*
 * Reads whitespace-separated numbers from a stream and turns bad input into one-line messages. A
 * caller takes the leading counts with count(), then calls numbers() once for the rest, since it
 * reads to the end of the input; matrix_by_rows() then shapes the values. Both readers share
 * words_, the tally of accepted words that places an error, and both report failure by storing a
 * message through fail() and returning false.
 */
#include "input_reader.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <utility>

namespace {

// The whole word must be the number: a NUL byte inside it ends the C string that
// strtoll and strtod read, not the word.
bool parsed_whole(const std::string& word, const char* end)
{
    // The empty test is needed because a conversion that finds no digits sets end to the start,
    // which for an empty word is also its end.
    return !word.empty() && end == word.c_str() + word.size();
}

bool parse_count(const std::string& word, long long& count)
{
    // strtoll sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good word.
    errno = 0;
    char* end = nullptr;
    count = std::strtoll(word.c_str(), &end, 10);
    return errno == 0 && parsed_whole(word, end);
}

// A magnitude beyond the largest double is refused rather than read as infinity.
bool parse_number(const std::string& word, double& value)
{
    errno = 0;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    // ERANGE alone is not enough: it may also be set for underflow, where the tiny or zero result
    // is accepted. 1e400 is refused, 1e-400 is not.
    const bool overflow = errno == ERANGE && std::fabs(value) == HUGE_VAL;
    return parsed_whole(word, end) && !overflow;
}

// The byte-order marks of UTF-8 and UTF-16 (either order), which some editors put
// before the text: named in the message rather than quoted as bytes.
const char* byte_order_mark(const std::string& word)
{
    struct Mark {
        const char* bytes;
        const char* encoding;
    };
    static const Mark marks[] = {{"\xef\xbb\xbf", "UTF-8"}, {"\xff\xfe", "UTF-16"}, {"\xfe\xff", "UTF-16"}};
    // compare() clamps its length to the word, so a word shorter than the mark simply does not
    // match.
    for (const Mark& mark : marks)
        if (word.compare(0, std::strlen(mark.bytes), mark.bytes) == 0)
            return mark.encoding;
    return nullptr;
}

} // namespace

// Makes input fit for a one-line message: bytes outside printable ASCII become hex escapes, and
// the backslash is escaped too so that it cannot be mistaken for one. Byte 0xef is shown as \xef.
// The limit of 32 counts input bytes, not characters of output.
std::string quoted(const std::string& word)
{
    const std::size_t shown = 32;
    std::string text = "'";
    for (std::size_t i = 0; i < word.size() && i < shown; ++i) {
        // A plain char may be signed, and a negative value would give a bad index into digits.
        const unsigned char byte = static_cast<unsigned char>(word[i]);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            text += static_cast<char>(byte);
        } else {
            const char digits[] = "0123456789abcdef";
            text += {'\\', 'x', digits[byte >> 4], digits[byte & 0xf]};
        }
    }
    text += "'";
    if (word.size() > shown)
        text += "... (" + std::to_string(word.size()) + " bytes)";
    return text;
}

std::string numbers_text(long long count)
{
    return std::to_string(count) + (count == 1 ? " number" : " numbers");
}

// Returns false so that callers can store the message and leave in one statement.
bool InputReader::fail(std::string message)
{
    error_ = std::move(message);
    return false;
}

std::string InputReader::after_words() const { return " after " + numbers_text(words_); }

// Sets value only on success; both limits are inclusive. A failure leaves value and words_ as they
// were.
bool InputReader::count(const std::string& name, long long smallest, long long largest, long long& value)
{
    std::string word;
    if (!(in_ >> word)) {
        if (in_.bad())
            return fail("the input could not be read" + after_words());
        if (words_ == 0)
            return fail("the input is empty; it should start with " + name);
        return fail("the input ends before " + name);
    }
    // Only the first word can carry a mark, and it is tested before parsing so that the message
    // names the encoding.
    if (words_ == 0) {
        if (const char* encoding = byte_order_mark(word))
            return fail(std::string("the input starts with a ") + encoding +
                        " byte-order mark; it should start with " + name);
    }
    long long parsed = 0;
    if (!parse_count(word, parsed) || parsed < smallest || parsed > largest)
        return fail(name + " must be a whole number from " + std::to_string(smallest) + " to " +
                    std::to_string(largest) + ", not " + quoted(word));
    value = parsed;
    ++words_;
    return true;
}

// Needs exactly the given count, up to the end of the input. On failure values may hold the
// numbers accepted so far.
bool InputReader::numbers(long long needed, const std::string& whole, const std::string& after,
                          std::vector<double>& values)
{
    const std::string takes = whole + " needs " + numbers_text(needed) + " after " + after;
    values.clear();
    std::string word;
    while (in_ >> word) {
        double value = 0.0;
        // Tested before parsing, so a surplus word is reported as surplus even when it is not a
        // number.
        if (static_cast<long long>(values.size()) == needed)
            return fail("unexpected " + quoted(word) + " after the end: " + takes);
        if (!parse_number(word, value))
            return fail("malformed or out-of-range number " + quoted(word) + after_words());
        values.push_back(value);
        ++words_;
    }
    // A stream that went bad (a failed read or allocation inside it) is not the end
    // of the text.
    if (in_.bad())
        return fail("the input could not be read" + after_words());
    if (static_cast<long long>(values.size()) < needed)
        return fail("too few numbers: " + takes + ", the input has " + std::to_string(values.size()));
    return true;
}

// Takes rows * cols consecutive values starting at first, which the caller must ensure exist. With
// first = 2 and a 2 by 3 matrix, row 0 takes numbers[2] to numbers[4] and m(1, 0) is numbers[5].
Matrix matrix_by_rows(const std::vector<double>& numbers, std::size_t first, int rows, int cols)
{
    Matrix m(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m(i, j) = numbers[first++];
    return m;
}
