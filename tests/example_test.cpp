// tarnvell-solve end to end: good systems solve with digits that read back
// exactly, bad input gets one line on standard error and status 2, a refused
// system the library's message and status 1; nothing on standard output unless
// solved.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/bits.hpp"
#include "support/build.hpp"
#include "support/child.hpp"
#include "support/convert.hpp"

using support::matrix_of;
using support::run_child;
using support::vector_of;

namespace {

// Collects the numbers the program printed. An empty text gives an empty vector.
reference::Vec numbers_in(const std::string& text)
{
    std::istringstream in(text);
    reference::Vec numbers;
    double x;
    // Extraction fails at the end of the text and also at the first word that is not a number, so
    // stray text shortens the result instead of raising an error.
    while (in >> x)
        numbers.push_back(x);
    return numbers;
}

TEST(SolveExample, BadInput)
{
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string input;
        std::string names; // a part of the message that says what and where
    };
    // The counts in the messages include the size itself: "2\n1 2\n3 4\n5\n" holds 1 + 4 + 1 = 6
    // numbers where size 2 needs 1 + 4 + 2 = 7, and 'x' comes after 2, 1, 2 and 3. With size 1 the
    // system is complete after 2 and 3, so 4 is the extra one. Size 100000 would need about 10^10
    // numbers, yet the expected complaint is still the missing number.
    const Case cases[] = {
        {"empty input", {}, "", "the size is missing after 0 numbers"},
        {"missing number", {}, "2\n1 2\n3 4\n5\n", "a number is missing"},
        {"where a number is missing", {}, "2\n1 2\n3 4\n5\n", "after 6 numbers"},
        {"malformed number", {}, "2\n1 2\n3 x\n5 6\n", "'x' after 4 numbers"},
        {"number beyond the largest double", {}, "1\n1e999\n1\n", "'1e999' after 1 numbers"},
        {"size 0", {}, "0\n", "'0'"},
        {"size -3", {}, "-3\n1 2 3\n", "'-3'"},
        {"size abc", {}, "abc\n1\n", "'abc'"},
        {"size with a fraction", {}, "2.5\n1 2 3 4 5 6\n", "'2.5'"},
        {"size beyond int", {}, "2147483648\n1\n", "'2147483648'"},
        {"size too large for the numbers given", {}, "100000\n1 2 3\n", "a number is missing"},
        {"extra trailing number", {}, "1\n2\n3\n4\n", "'4'"},
        {"nonexistent file", {"/nonexistent/tarnvell/system.txt"}, "", "/nonexistent/tarnvell/system.txt"},
        {"two files", {"a", "b"}, "", "usage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> command{SOLVE_PROGRAM};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        const support::ChildResult r = run_child(command, c.input);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // One newline in all, and that one at the end, means the message is a single whole line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
        EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
    }
}

TEST(SolveExample, RefusedSystemShowsTheLibrarysMessage)
{
    // The second row is twice the first, so elimination leaves 4 - 2 * 2 = 0 as the second pivot
    // and the system is refused.
    const support::ChildResult r = run_child({SOLVE_PROGRAM}, "2\n1 2\n2 4\n1 1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The whole text is compared, so the program's prefix, the library's wording and the final
    // newline are all fixed here.
    EXPECT_EQ(r.err, "tarnvell-solve: Division the line by zero\n");
}

// The printed solution reads back to the library's solution bit for bit.
TEST(SolveExample, SolvesFromStandardInputAndFromAFile)
{
    // The solution is 4/5 and 7/5. Neither is exact in binary, so printing too few digits would
    // change the bits read back.
    const support::ChildResult from_input = run_child({SOLVE_PROGRAM}, "2\n2 1\n1 3\n3 5\n");
    EXPECT_EQ(from_input.status, 0);
    EXPECT_EQ(from_input.err, "");
    const tarnvell::SystemEq small(matrix_of({{2, 1}, {1, 3}}), vector_of({3, 5}));
    EXPECT_TRUE(support::same_bits_as(support::to_library(numbers_in(from_input.out)),
                                      support::to_reference(small.SolveSystem())));

    // The system now comes from the file named as argument, and no input text is given.
    const support::ChildResult from_file = run_child({SOLVE_PROGRAM, BUNDLED_SYSTEM});
    EXPECT_EQ(from_file.status, 0);
    EXPECT_EQ(from_file.err, "");
    // Restates the system the file holds, so the two must be changed together. Its solution is 1,
    // 2, 3, 4: the first row gives 4 * 1 + 2 = 6 and the last 3 + 4 * 4 = 19.
    const tarnvell::SystemEq bundled(matrix_of({{4, 1, 0, 0}, {1, 4, 1, 0}, {0, 1, 4, 1}, {0, 0, 1, 4}}),
                                     vector_of({6, 12, 18, 19}));
    const reference::Vec printed = numbers_in(from_file.out);
    EXPECT_TRUE(
        support::same_bits_as(support::to_library(printed), support::to_reference(bundled.SolveSystem())));
    // Stops the test on a wrong count, because the loop below indexes four elements.
    ASSERT_EQ(printed.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(printed[static_cast<std::size_t>(i)], i + 1, 1e-14);
    EXPECT_EQ(std::count(from_file.out.begin(), from_file.out.end(), '\n'), 4) << "one number per line";
}

} // namespace
