/*
 * Turns text holding n, a matrix row by row and a right-hand side into a system, or into an error
 * saying how many numbers were accepted first. Tokens are parsed strictly into a flat list, whose
 * length must match n before the matrix and vector are built. The system pointer is set last, so
 * each refusal returns with it unset and the error filled.
 */
#include "system_reader.hpp"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <new>
#include <vector>

namespace {

// The whole token must be consumed, so "3x" and "3.5" are refused; errno is cleared first because
// strtol sets it on failure but never resets it.
bool parse_count(const std::string& token, long& count)
{
    errno = 0;
    char* end = nullptr;
    count = std::strtol(token.c_str(), &end, 10);
    return errno == 0 && end != token.c_str() && *end == '\0';
}

// A magnitude beyond the largest double is refused rather than read as infinity.
bool parse_number(const std::string& token, double& value)
{
    errno = 0;
    char* end = nullptr;
    value = std::strtod(token.c_str(), &end);
    // ERANGE can also signal underflow, so the magnitude is tested too: "1e999" is refused, while
    // "1e-400" passes as a tiny value or zero.
    const bool overflow = errno == ERANGE && std::fabs(value) == HUGE_VAL;
    return end != token.c_str() && *end == '\0' && !overflow;
}

std::string after(long long count) { return " after " + std::to_string(count) + " numbers"; }

} // namespace

ReadResult read_system(std::istream& in)
{
    ReadResult result;
    std::string token;
    if (!(in >> token)) {
        result.error = (in.bad() ? "the input could not be read" : "the size is missing") + after(0);
        return result;
    }
    long n = 0;
    // The upper bound makes the later cast to int lossless and keeps n * n + n within long long.
    if (!parse_count(token, n) || n <= 0 || n > INT_MAX) {
        result.error = "the size must be a positive count, not '" + token + "'" + after(0);
        return result;
    }
    // Every number is read before anything is sized by n, so memory stays bounded
    // by the length of the text, whatever n claims.
    const long long wanted = static_cast<long long>(n) * n + n;
    try {
        std::vector<double> numbers;
        while (in >> token) {
            double value = 0.0;
            if (!parse_number(token, value)) {
                result.error = "malformed or out-of-range number '" + token + "'" +
                               after(1 + static_cast<long long>(numbers.size()));
                return result;
            }
            // Tested before storing, so the list never outgrows the system: for n = 2 six numbers
            // are wanted, and a seventh is refused.
            if (static_cast<long long>(numbers.size()) == wanted) {
                result.error = "unexpected number '" + token + "' after the system" + after(1 + wanted);
                return result;
            }
            numbers.push_back(value);
        }
        // A stream that went bad (a failed read or allocation inside it) is not the
        // end of the text.
        if (in.bad()) {
            result.error = "the input could not be read" + after(1 + static_cast<long long>(numbers.size()));
            return result;
        }
        if (static_cast<long long>(numbers.size()) < wanted) {
            result.error = "a number is missing: the system of size " + std::to_string(n) + " needs " +
                           std::to_string(wanted) + " numbers besides the size, but the text ends" +
                           after(1 + static_cast<long long>(numbers.size()));
            return result;
        }
        const int size = static_cast<int>(n);
        Matrix a(size, size);
        Vector b(size);
        std::size_t next = 0;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                a(i, j) = numbers[next++];
        for (int i = 0; i < size; ++i)
            b[i] = numbers[next++];
        result.system.reset(new SystemEq(a, b));
    } catch (const std::bad_alloc&) {
        // Reached from growing the list as well as from building the system.
        result.error = "a system of size " + std::to_string(n) + " does not fit in memory";
    }
    return result;
}
