/*
 * Builds a SystemEq from text: one InputReader checks the size and reads the rest into a flat
 * vector, from which the matrix and right side are then cut.
 */
#include "system_reader.hpp"

#include <climits>
#include <istream>
#include <new>
#include <vector>

#include "input_reader.hpp"

ReadResult read_system(std::istream& in)
{
    ReadResult result;
    long long n = 0;
    try {
        InputReader reader(in);
        std::vector<double> numbers;
        // The && keeps n * n + n from being computed until n is in range; with a 32-bit int even
        // INT_MAX gives less than 2^63. For n = 3 it is 12: numbers 0 to 8 are the matrix, 9 to 11
        // the right side.
        const bool whole =
            reader.count("the size of the system", 1, INT_MAX, n) &&
            reader.numbers(n * n + n, "a system of size " + std::to_string(n), "its size", numbers);
        result.warnings = reader.warnings();
        if (!whole) {
            result.error = reader.error();
            return result;
        }
        const int size = static_cast<int>(n);
        const std::size_t right_side = static_cast<std::size_t>(n * n);
        Vector b(size);
        for (int i = 0; i < size; ++i)
            b[i] = numbers[right_side + static_cast<std::size_t>(i)];
        result.system.reset(new SystemEq(matrix_by_rows(numbers, 0, size, size), b));
    } catch (const std::bad_alloc&) {
        result.error = n == 0 ? "the input does not fit in memory"
                              : "a system of size " + std::to_string(n) + " does not fit in memory";
    }
    return result;
}
