#include "input_reader.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <string>
#include <utility>

namespace {

constexpr int end_of_input = std::char_traits<char>::eof();

// The white space that separates words: what `>>` skips in the classic locale.
bool is_space(int byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

// The whole word must be the count: a NUL byte inside it ends the C string that
// strtoll reads, not the word.
bool parse_count(const std::string& word, long long& count)
{
    errno = 0;
    char* end = nullptr;
    count = std::strtoll(word.c_str(), &end, 10);
    return errno == 0 && !word.empty() && end == word.c_str() + word.size();
}

// Whether a word that `>>` read as a number has a digit other than 0 before its
// exponent: hexadecimal ("0x1p-2000") where the platform's extraction reads it.
bool nonzero_significand(const std::string& word)
{
    std::size_t start = word.find_first_not_of("+-");
    const bool hexadecimal = word.compare(start, 2, "0x") == 0 || word.compare(start, 2, "0X") == 0;
    if (hexadecimal)
        start += 2;
    const std::size_t end = word.find_first_of(hexadecimal ? "pP" : "eE", start);
    const char* nonzero_digits = hexadecimal ? "123456789abcdefABCDEF" : "123456789";
    return word.substr(start, end - start).find_first_of(nonzero_digits) != std::string::npos;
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
    for (const Mark& mark : marks)
        if (word.compare(0, std::strlen(mark.bytes), mark.bytes) == 0)
            return mark.encoding;
    return nullptr;
}

} // namespace

std::string quoted(const std::string& word)
{
    const std::size_t shown = 32;
    std::string text = "'";
    for (std::size_t i = 0; i < word.size() && i < shown; ++i) {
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

bool InputReader::fail(std::string message)
{
    error_ = std::move(message);
    return false;
}

bool InputReader::read_error()
{
    return fail("the input could not be read at line " + std::to_string(line_) + ", column " +
                std::to_string(column_));
}

std::string InputReader::where() const
{
    return "line " + std::to_string(word_line_) + ", column " + std::to_string(word_column_);
}

// The next byte, counting lines and columns as it goes; the end of the input once
// the stream has failed.
int InputReader::next_byte()
{
    const int byte = in_.get();
    if (byte == end_of_input) {
        read_failed_ = in_.bad();
        return end_of_input;
    }
    if (byte == '\n') {
        ++line_;
        column_ = 1;
    } else {
        ++column_;
    }
    return byte;
}

// Skips white space and reads the word after it, with where it starts; false at
// the end of the input.
bool InputReader::next_word()
{
    word_.clear();
    int byte = next_byte();
    while (is_space(byte))
        byte = next_byte();
    if (byte == end_of_input)
        return false;
    word_line_ = line_;
    word_column_ = column_ - 1;
    while (byte != end_of_input && !is_space(byte)) {
        word_ += static_cast<char>(byte);
        byte = next_byte();
    }
    return true;
}

// As `std::istringstream(word) >> value` with nothing left after the number.
bool InputReader::parse_number(double& value)
{
    number_.clear();
    number_.str(word_);
    number_ >> value;
    return !number_.fail() && number_.peek() == end_of_input;
}

bool InputReader::count(const std::string& name, long long smallest, long long largest, long long& value)
{
    if (!next_word()) {
        if (read_failed_)
            return read_error();
        if (word_line_ == 0)
            return fail("the input is empty; it should start with " + name);
        return fail("the input ends before " + name);
    }
    if (word_line_ == 1 && word_column_ == 1) {
        if (const char* encoding = byte_order_mark(word_))
            return fail(std::string("the input starts with a ") + encoding +
                        " byte-order mark; it should start with " + name);
    }
    long long parsed = 0;
    if (!parse_count(word_, parsed) || parsed < smallest || parsed > largest)
        return fail(name + " must be a whole number from " + std::to_string(smallest) + " to " +
                    std::to_string(largest) + ", not " + quoted(word_) + " at " + where());
    value = parsed;
    return true;
}

bool InputReader::numbers(long long needed, const std::string& whole, const std::string& after,
                          std::vector<double>& values)
{
    const std::string takes = whole + " needs " + numbers_text(needed) + " after " + after;
    values.clear();
    while (next_word()) {
        double value = 0.0;
        if (static_cast<long long>(values.size()) == needed)
            return fail("unexpected " + quoted(word_) + " at " + where() + " after the end: " + takes);
        if (!parse_number(value))
            return fail("malformed or out-of-range number " + quoted(word_) + " at " + where());
        if (value == 0.0 && nonzero_significand(word_))
            warnings_.push_back("warning: " + quoted(word_) + " at " + where() + " reads as " +
                                (std::signbit(value) ? "-0" : "0") +
                                ": it is not zero but smaller than the smallest double");
        values.push_back(value);
    }
    // A stream that went bad (a failed read or allocation inside it) is not the end
    // of the text.
    if (read_failed_)
        return read_error();
    if (static_cast<long long>(values.size()) < needed)
        return fail("too few numbers: " + takes + ", the input has " + std::to_string(values.size()));
    return true;
}

Matrix matrix_by_rows(const std::vector<double>& numbers, std::size_t first, int rows, int cols)
{
    Matrix m(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m(i, j) = numbers[first++];
    return m;
}
