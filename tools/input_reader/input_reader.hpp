// Reads the tools' plain-text input: one or more counts, then exactly the
// numbers the counts call for, all separated by white space. Every number is read
// before anything is sized by a count, so memory stays bounded by the length of
// the text, whatever the counts claim.
//
// A word is a number exactly when `std::istringstream(word) >> x` reads the whole
// word on this platform, and its value is the one `>>` gives: a file the tools
// accept reads the same with the library's own text forms. Every message about a
// word quotes it and names where it starts, "line L, column C", both counted from
// 1 and the column in bytes.
#ifndef TARNVELL_TOOLS_INPUT_READER_HPP
#define TARNVELL_TOOLS_INPUT_READER_HPP

#include <tarnvell/tarnvell.hpp>

#include <cstddef>
#include <iosfwd>
#include <sstream>
#include <string>
#include <vector>

class InputReader {
public:
    explicit InputReader(std::istream& in) : in_(in) {}

    // Reads the next word as a whole number from `smallest` to `largest`. `name`
    // says what it is in messages, as in "the size of the system".
    bool count(const std::string& name, long long smallest, long long largest, long long& value);

    // Reads the rest of the input as exactly `needed` numbers. In messages `whole`
    // names what they make up, as in "a system of size 3", and `after` what comes
    // before them, as in "its size".
    bool numbers(long long needed, const std::string& whole, const std::string& after,
                 std::vector<double>& values);

    // What was wrong and where, once count or numbers has returned false. Neither
    // throws for bad text; running out of memory throws std::bad_alloc.
    const std::string& error() const { return error_; }

    // The words that were accepted but deserve a word to the user, one line each in
    // the order read: a number that is not zero but reads as zero, below the
    // smallest double.
    const std::vector<std::string>& warnings() const { return warnings_; }

    // Where the last word read starts, for messages: "line 3, column 7".
    std::string where() const;

private:
    bool next_word();
    int next_byte();
    bool fail(std::string message);
    bool read_error();
    bool parse_number(double& value);

    std::istream& in_;
    std::istringstream number_; // reused for each number, as `>>` reads it
    std::string word_;          // the last word read
    long long word_line_ = 0;   // where it starts; 0 before the first word
    long long word_column_ = 0;
    long long line_ = 1; // where the next byte is
    long long column_ = 1;
    bool read_failed_ = false; // the stream threw or went bad
    std::string error_;
    std::vector<std::string> warnings_;
};

// A word of the input for a message, in single quotes: its first 32 bytes, any
// byte outside printable ASCII (and the backslash) as \xhh, and the word's length
// in bytes after the quote when it is longer.
std::string quoted(const std::string& word);

// "1 number", "2 numbers".
std::string numbers_text(long long count);

// The rows x cols matrix whose elements, row by row, start at numbers[first].
Matrix matrix_by_rows(const std::vector<double>& numbers, std::size_t first, int rows, int cols);

#endif
