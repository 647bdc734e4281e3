#include "input_reader.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <utility>

namespace {

bool parse_count(const std::string& word, long long& count)
{
    errno = 0;
    char* end = nullptr;
    count = std::strtoll(word.c_str(), &end, 10);
    return errno == 0 && end != word.c_str() && *end == '\0';
}

// A magnitude beyond the largest double is refused rather than read as infinity.
bool parse_number(const std::string& word, double& value)
{
    errno = 0;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    const bool overflow = errno == ERANGE && std::fabs(value) == HUGE_VAL;
    return end != word.c_str() && *end == '\0' && !overflow;
}

} // namespace

std::string numbers_text(long long count)
{
    return std::to_string(count) + (count == 1 ? " number" : " numbers");
}

bool InputReader::fail(std::string message)
{
    error_ = std::move(message);
    return false;
}

std::string InputReader::after_words() const { return " after " + numbers_text(words_); }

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
    long long parsed = 0;
    if (!parse_count(word, parsed) || parsed < smallest || parsed > largest)
        return fail(name + " must be a whole number from " + std::to_string(smallest) + " to " +
                    std::to_string(largest) + ", not '" + word + "'");
    value = parsed;
    ++words_;
    return true;
}

bool InputReader::numbers(long long needed, const std::string& whole, const std::string& after,
                          std::vector<double>& values)
{
    const std::string takes = whole + " needs " + numbers_text(needed) + " after " + after;
    values.clear();
    std::string word;
    while (in_ >> word) {
        double value = 0.0;
        if (static_cast<long long>(values.size()) == needed)
            return fail("unexpected '" + word + "' after the end: " + takes);
        if (!parse_number(word, value))
            return fail("malformed or out-of-range number '" + word + "'" + after_words());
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

Matrix matrix_by_rows(const std::vector<double>& numbers, std::size_t first, int rows, int cols)
{
    Matrix m(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m(i, j) = numbers[first++];
    return m;
}
