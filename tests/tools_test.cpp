// The tools end to end. tarnvell-solve: good systems solve with digits that read
// back exactly, a refused system gets the library's message and status 1, a large
// residual a warning; tarnvell-invert warns of an inverse far from the identity.
// All three: bad input or an unknown option gets one message on standard error,
// naming the word's line and column, and status 2, a number that reads as zero a
// warning, a result that is not finite one line and status 1, output that cannot
// be written one line and status 3, without a size in the input ever making them
// allocate what the input cannot fill; --help and -h print the usage with status 0.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <limits>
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
using namespace std::string_literals;

namespace {

// Reads doubles with operator>> until the first word the extraction refuses, or the end of the
// text, and returns what it has so far. It reports no failure, so "1 2 x 3" gives two numbers and
// an empty text gives none. Callers that index the result therefore check its size first.
reference::Vec numbers_in(const std::string& text)
{
    std::istringstream in(text);
    reference::Vec numbers;
    double x;
    while (in >> x)
        numbers.push_back(x);
    return numbers;
}

// The tools run with an address space far smaller than any count below would
// need if it were allocated before the numbers are read. The sanitizers reserve
// more than that for themselves, so their builds run the tools unlimited.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr rlim_t tool_address_space = 0;
#else
// This is 1073741824 bytes, one GiB. The inversion of size 100000 in the table below would need
// 10000000000 doubles, about 80 GB, and the fit through 1000000000 points about 16 GB, so a tool
// that allocated by the stated size would hit this limit instead of printing its message. The
// shift is done in rlim_t.
constexpr rlim_t tool_address_space = rlim_t{1} << 30;
#endif

// One call of a tool as the tables below describe it. The arguments leave out the program itself,
// which run and run_into_full_device put in front.
struct ToolRun {
    const char* program;
    std::vector<std::string> arguments;
    // A std::string rather than a C string because some inputs hold zero bytes. Such rows need the
    // s suffix on their literal: without it "1\n3\0xyz\n4\n" would end at the zero byte and arrive
    // as "1\n3".
    std::string input;
};

// Runs the tool under tool_address_space, with the program as the first word of the command and
// the arguments after it as separate strings.
support::ChildResult run(const ToolRun& r)
{
    std::vector<std::string> command{r.program};
    command.insert(command.end(), r.arguments.begin(), r.arguments.end());
    return run_child(command, r.input, tool_address_space);
}

// The same with standard output on /dev/full, where every write fails.
support::ChildResult run_into_full_device(const ToolRun& r)
{
    // After the script, sh takes the next word as $0 and the rest as "$@", so the program and its
    // arguments reach exec without being pasted into shell text, and the quotes keep each word
    // whole. With exec the tool replaces the shell, so the status that comes back is the tool's
    // own.
    std::vector<std::string> command{"/bin/sh", "-c", "exec \"$0\" \"$@\" > /dev/full", r.program};
    command.insert(command.end(), r.arguments.begin(), r.arguments.end());
    return run_child(command, r.input, tool_address_space);
}

std::string name_of(const char* program)
{
    // "build/tools/tarnvell-solve" has its last slash at 11, so the name starts at 12. Without a
    // slash rfind returns npos, and npos + 1 wraps to 0, which returns the whole string.
    const std::string path = program;
    return path.substr(path.rfind('/') + 1);
}

// A table of refused calls, each expected to end with status 2, nothing on standard output and
// exactly the given text on standard error. A change to the wording of a message in a tool has to
// be made in the matching rows too.
TEST(Tools, RefuseBadInputWithOneMessage)
{
    struct Case {
        const char* what;
        ToolRun run;
        // The whole of standard error, final newline included. Since it is compared for equality,
        // an extra warning or a second message fails the row.
        std::string err;
    };
    const Case cases[] =
    { {"empty input",
       {SOLVE_PROGRAM, {}, ""},
       "tarnvell-solve: the input is empty; it should start with the size of the system\n"},
      {"white space only",
       {INVERT_PROGRAM, {}, " \n\t\n"},
       "tarnvell-invert: the input is empty; it should start with the size of the matrix\n"},
      {"empty fit",
       {FIT_PROGRAM, {}, ""},
       "tarnvell-fit: the input is empty; it should start with the degree\n"},
      {"the number of points missing",
       {FIT_PROGRAM, {}, "1\n"},
       "tarnvell-fit: the input ends before the number of points\n"},
      {"a number missing",
       {SOLVE_PROGRAM, {}, "2\n1 2\n3 4\n5\n"},
       "tarnvell-solve: too few numbers: a system of size 2 needs 6 numbers after its size, the input has "
       "5\n"},
      {"a size far beyond the numbers given",
       {INVERT_PROGRAM, {}, "100000\n1 2\n"},
       "tarnvell-invert: too few numbers: a matrix of size 100000 needs 10000000000 numbers after its "
       "size, "
       "the input has 2\n"},
      {"a count of points far beyond the numbers given",
       {FIT_PROGRAM, {}, "1 1000000000\n"},
       "tarnvell-fit: too few numbers: a fit through 1000000000 points needs 2000000000 numbers after the "
       "degree and the number of points, the input has 0\n"},
      {"malformed number",
       {SOLVE_PROGRAM, {}, "2\n1 2\n3 x\n5 6\n"},
       "tarnvell-solve: malformed or out-of-range number 'x' at line 3, column 3\n"},
      {"a NUL byte inside a number",
       {SOLVE_PROGRAM, {}, "1\n3\0xyz\n4\n"s},
       "tarnvell-solve: malformed or out-of-range number '3\\x00xyz' at line 2, column 1\n"},
      {"a NUL byte after the size",
       {INVERT_PROGRAM, {}, "1\0\n2\n"s},
       "tarnvell-invert: the size of the matrix must be a whole number from 1 to 2147483647, not "
       "'1\\x00' at line 1, column 1\n"},
      {"control bytes and a backslash",
       {SOLVE_PROGRAM, {}, "1\n\x1b[2J\\\x7f\xff 1\n"},
       "tarnvell-solve: malformed or out-of-range number '\\x1b[2J\\x5c\\x7f\\xff' at line 2, column 1\n"},
      {"a token longer than is quoted",
       {FIT_PROGRAM, {}, "0 1\n1 " + std::string(100000, '7') + "x\n"},
       "tarnvell-fit: malformed or out-of-range number '" + std::string(32, '7') +
           "'... (100001 bytes) at line 2, column 3\n"},
      {"a long trailing token",
       {INVERT_PROGRAM, {}, "1\n2\n" + std::string(40, 'z')},
       "tarnvell-invert: unexpected '" + std::string(32, 'z') +
           "'... (40 bytes) at line 3, column 1 after the end: a matrix of size 1 needs 1 number after its "
           "size\n"},
      {"a UTF-8 byte-order mark",
       {SOLVE_PROGRAM,
        {},
        "\xef\xbb\xbf"
        "1\n2\n3\n"},
       "tarnvell-solve: the input starts with a UTF-8 byte-order mark; it should start with the size of "
       "the "
       "system\n"},
      {"a UTF-16 byte-order mark",
       {FIT_PROGRAM,
        {},
        "\xff\xfe"
        "0\0 1\0"s},
       "tarnvell-fit: the input starts with a UTF-16 byte-order mark; it should start with the degree\n"},
#if defined(__GLIBCXX__)
      // What libstdc++'s extraction refuses, though strtod reads it.
      {"hexadecimal",
       {SOLVE_PROGRAM, {}, "1\n0x10 1\n"},
       "tarnvell-solve: malformed or out-of-range number '0x10' at line 2, column 1\n"},
      {"infinity",
       {INVERT_PROGRAM, {}, "1\nINF\n"},
       "tarnvell-invert: malformed or out-of-range number 'INF' at line 2, column 1\n"},
      {"not a number",
       {FIT_PROGRAM, {}, "0 1\n1 nan\n"},
       "tarnvell-fit: malformed or out-of-range number 'nan' at line 2, column 3\n"},
#endif
      {"number beyond the largest double",
       {INVERT_PROGRAM, {}, "1\n1e999\n"},
       "tarnvell-invert: malformed or out-of-range number '1e999' at line 2, column 1\n"},
      {"size 0",
       {SOLVE_PROGRAM, {}, "0\n"},
       "tarnvell-solve: the size of the system must be a whole number from 1 to 2147483647, not '0' at line "
       "1, column 1\n"},
      {"size -3",
       {SOLVE_PROGRAM, {}, "-3\n1 2 3\n"},
       "tarnvell-solve: the size of the system must be a whole number from 1 to 2147483647, not '-3' at line "
       "1, column 1\n"},
      {"size abc",
       {SOLVE_PROGRAM, {}, "abc\n1\n"},
       "tarnvell-solve: the size of the system must be a whole number from 1 to 2147483647, not 'abc' at "
       "line 1, column 1\n"},
      {"size with a fraction",
       {SOLVE_PROGRAM, {}, "2.5\n1 2 3 4 5 6\n"},
       "tarnvell-solve: the size of the system must be a whole number from 1 to 2147483647, not '2.5' at "
       "line 1, column 1\n"},
      {"size beyond int",
       {INVERT_PROGRAM, {}, "2147483648\n1\n"},
       "tarnvell-invert: the size of the matrix must be a whole number from 1 to 2147483647, not "
       "'2147483648' at line 1, column 1\n"},
      {"size far beyond int",
       {INVERT_PROGRAM, {}, "99999999999\n1 2\n"},
       "tarnvell-invert: the size of the matrix must be a whole number from 1 to 2147483647, not "
       "'99999999999' at line 1, column 1\n"},
      {"negative degree",
       {FIT_PROGRAM, {}, "-1 2\n0 1\n1 2\n"},
       "tarnvell-fit: the degree must be a whole number from 0 to 2147483646, not '-1' at line 1, column "
       "1\n"},
      {"no points",
       {FIT_PROGRAM, {}, "0 0\n"},
       "tarnvell-fit: the number of points must be a whole number from 1 to 2147483647, not '0' at line 1, "
       "column 3\n"},
      {"too few points for the degree",
       {FIT_PROGRAM, {}, "2 2\n0 1\n1 2\n"},
       "tarnvell-fit: a polynomial of degree 2 needs at least 3 points, not 2 at line 1, column 3\n"},
      {"a trailing number",
       {SOLVE_PROGRAM, {}, "1\n2\n3\n4\n"},
       "tarnvell-solve: unexpected '4' at line 4, column 1 after the end: a system of size 1 needs 2 numbers "
       "after its size\n"},
      {"a trailing word",
       {INVERT_PROGRAM, {}, "1\n2\ndone\n"},
       "tarnvell-invert: unexpected 'done' at line 3, column 1 after the end: a matrix of size 1 needs 1 "
       "number after its size\n"},
      {"a trailing point",
       {FIT_PROGRAM, {}, "0 1\n5 6\n7 8\n"},
       "tarnvell-fit: unexpected '7' at line 3, column 1 after the end: a fit through 1 point needs 2 "
       "numbers "
       "after the degree and the number of points\n"},
      {"nonexistent file",
       {FIT_PROGRAM, {"/nonexistent/tarnvell/points.txt"}, ""},
       "tarnvell-fit: cannot open '/nonexistent/tarnvell/points.txt': No such file or directory\n"},
      {"a directory", {INVERT_PROGRAM, {"/"}, ""}, "tarnvell-invert: cannot open '/': Is a directory\n"},
      {"two files",
       {SOLVE_PROGRAM, {"a", "b"}, ""},
       "usage: tarnvell-solve [--] [file], or tarnvell-solve --help\n"},
      {"an unknown long option",
       {SOLVE_PROGRAM, {"--bogus"}, ""},
       "tarnvell-solve: unknown option '--bogus'\nusage: tarnvell-solve [--] [file], or tarnvell-solve "
       "--help\n"},
      {"an unknown short option after a file",
       {INVERT_PROGRAM, {"matrix.txt", "-x"}, ""},
       "tarnvell-invert: unknown option '-x'\nusage: tarnvell-invert [--] [file], or tarnvell-invert "
       "--help\n"},
      {"an option with a value",
       {FIT_PROGRAM, {"--help=all"}, ""},
       "tarnvell-fit: unknown option '--help=all'\nusage: tarnvell-fit [--] [file], or tarnvell-fit "
       "--help\n"},
      {"a file named like an option, after --",
       {SOLVE_PROGRAM, {"--", "-x"}, ""},
       "tarnvell-solve: cannot open '-x': No such file or directory\n"},
      {"--help after --",
       {INVERT_PROGRAM, {"--", "--help"}, ""},
       "tarnvell-invert: cannot open '--help': No such file or directory\n"},
      {"-- twice",
       {FIT_PROGRAM, {"--", "--", "--"}, ""},
       "usage: tarnvell-fit [--] [file], or tarnvell-fit --help\n"},
      {"positions: blank lines, tabs and CRLF line ends",
       {SOLVE_PROGRAM, {}, "\n\n2\r\n1\t2\r\n  3   4 \n5 six\n"},
       "tarnvell-solve: malformed or out-of-range number 'six' at line 6, column 3\n"},
      {"positions: a byte outside ASCII counts one column",
       {INVERT_PROGRAM, {}, "1 \xc3\xa9 2\n"},
       "tarnvell-invert: malformed or out-of-range number '\\xc3\\xa9' at line 1, column 3\n"},
    };
    for (const Case& c : cases) {
        // Adds the row's description to a failure's output, since the checks below are shared by
        // the whole table.
        SCOPED_TRACE(c.what);
        const support::ChildResult r = run(c.run);
        EXPECT_EQ(r.status, 2);
        // Standard output must stay empty, so a script reading it never takes part of a result
        // from a refused input.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

// What a NaN prints as depends on its sign, which IEEE leaves to the processor,
// so the messages are compared up to the value they name.
TEST(Tools, ReportResultsThatAreNotFinite)
{
    // Unlike the refusals above, these inputs are well formed and the trouble appears in the
    // arithmetic, so the status is 1 and there may already be some output.
    struct Case {
        const char* what;
        ToolRun run;
        // What was printed before the failure. It is empty except for the residual norm, where the
        // coefficients are finite and are printed along with the infinite norm before the message.
        std::string out;
        // The beginning of the message. Rows that end in a NaN stop before the value; rows whose
        // value is a known infinity go on to the newline.
        std::string err_start;
    };
    // 1e-320 is subnormal and its reciprocal, 1e320, is above the largest double, about 1.8e308.
    // The matrix {1e308 1e308; 0 0.5} has the finite inverse {1e-308 -2; 0 2}, but entry (0, 1) of
    // the product is -2e308 + 2e308, which becomes -inf + inf, a NaN; the solution (-2, 2) meets
    // the same sum in r[0]. The line through 1e308 and -1e308 has slope -2e308. The constant fit
    // through 1e200 and -1e200 is 0, and the squares of its residuals, 1e400, overflow.
    const Case cases[] = {
        {"an inverse that overflows",
         {INVERT_PROGRAM, {}, "2\n1e-320 0\n0 1\n"},
         "",
         "tarnvell-invert: the inverse is not finite: its entry (0, 0) is "},
        {"a product A x A^-1 that overflows",
         {INVERT_PROGRAM, {}, "2\n1e308 1e308\n0 0.5\n"},
         "",
         "tarnvell-invert: A x A^-1 is not finite: its entry (0, 1) is "},
        {"a solution that overflows",
         {SOLVE_PROGRAM, {}, "1\n1e-320\n1\n"},
         "",
         "tarnvell-solve: the solution is not finite: x[0] is inf\n"},
        {"coefficients that overflow",
         {FIT_PROGRAM, {}, "1 2\n0 1e308\n1 -1e308\n"},
         "",
         "tarnvell-fit: the coefficients are not finite: c1 is -inf\n"},
        {"a residual that is not a number",
         {SOLVE_PROGRAM, {}, "2\n1e308 1e308\n0 0.5\n0 1\n"},
         "",
         "tarnvell-solve: the residual A x - b is not finite: r[0] is "},
        {"a residual norm that overflows",
         {FIT_PROGRAM, {}, "0 2\n0 1e200\n1 -1e200\n"},
         "c0 = 0\nresidual norm |A c - y| = inf\n",
         "tarnvell-fit: the residual norm is not finite\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const support::ChildResult r = run(c.run);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, c.out);
        // rfind with position 0 can match at the very start and nowhere else, so this tests for a
        // prefix without searching the rest of the text.
        EXPECT_EQ(r.err.rfind(c.err_start, 0), 0u) << r.err;
        // The prefix says nothing of what follows it; counting newlines makes sure that one
        // message, and no further line, was written.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// Runs the three programs with both spellings of the option and checks the first line in full,
// then a few phrases anywhere in the text, so the rest of the usage can be reworded freely.
TEST(Tools, HelpPrintsTheUsage)
{
    for (const char* program : {SOLVE_PROGRAM, INVERT_PROGRAM, FIT_PROGRAM})
        for (const char* option : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(program) + " " + option);
            // Standard input is empty, which without the option is refused with status 2; status 0
            // shows that the option is handled before the input matters.
            const support::ChildResult r = run({program, {option}, ""});
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.out.rfind("usage: " + name_of(program) + " [--] [file]\n", 0), 0u) << r.out;
            EXPECT_NE(r.out.find("3 the output could not be written"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("-- ends the options"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("line L, column C"), std::string::npos) << r.out;
            // Usage that was asked for goes to standard output. The usage shown after a wrong
            // command line goes to standard error, as the table of refusals expects.
            EXPECT_EQ(r.err, "");
        }
}

// Whether the text is lost at once or only when the last of it is flushed.
TEST(Tools, ReportOutputThatCannotBeWritten)
{
    // Calls that have something to print and nothing else to complain of: solving from standard
    // input and from a file, an inverse, a fit, and the help of all three tools. The failed write
    // is then the one thing left to report.
    const ToolRun runs[] = {
        {SOLVE_PROGRAM, {}, "2\n2 1\n1 3\n3 5\n"},
        {SOLVE_PROGRAM, {BUNDLED_SYSTEM}, ""},
        {INVERT_PROGRAM, {}, "1\n2\n"},
        {FIT_PROGRAM, {}, "0 1\n5 6\n"},
        {SOLVE_PROGRAM, {"--help"}, ""},
        {INVERT_PROGRAM, {"-h"}, ""},
        {FIT_PROGRAM, {"--help"}, ""},
    };
    for (const ToolRun& tool : runs) {
        // The first argument is added only if there is one, because arguments[0] on an empty
        // vector is undefined.
        SCOPED_TRACE(std::string(tool.program) + (tool.arguments.empty() ? "" : " " + tool.arguments[0]));
        const support::ChildResult r = run_into_full_device(tool);
        EXPECT_EQ(r.status, 3);
        // The system's text for ENOSPC, the error that a write to /dev/full gives. Standard output
        // is not compared here, as it went to the device.
        EXPECT_EQ(r.err, name_of(tool.program) + ": cannot write the output: No space left on device\n");
    }
}

TEST(SolveTool, RefusedSystemShowsTheLibrarysMessage)
{
    // The second row is twice the first, and the elimination is exact in doubles: the pivot row {2
    // 4} becomes {1 2}, subtracting it from {1 2} leaves {0 0}, and the next pivot is exactly
    // zero. A matrix that is singular only up to rounding might not be refused.
    const support::ChildResult r = run_child({SOLVE_PROGRAM}, "2\n1 2\n2 4\n1 1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tarnvell-solve: Division the line by zero\n");
}

// The printed solution reads back to the library's solution bit for bit.
TEST(SolveTool, SolvesFromStandardInputAndFromAFile)
{
    // The expected solution is computed by the library in this process, not written as literals:
    // 0.8 and 1.4 have no exact double, and the bits must be those the library's own order of
    // operations gives.
    const tarnvell::SystemEq small(matrix_of({{2, 1}, {1, 3}}), vector_of({3, 5}));
    // Both forms read standard input. The empty string here means that no argument is passed.
    for (const char* argument : {"", "-"}) {
        SCOPED_TRACE(std::string("standard input, arguments: ") + argument);
        // Passing "" on would give the tool an empty word as its file argument, a different call
        // from one without arguments.
        const std::vector<std::string> command = *argument ? std::vector<std::string>{SOLVE_PROGRAM, argument}
                                                           : std::vector<std::string>{SOLVE_PROGRAM};
        const support::ChildResult from_input = run_child(command, "2\n2 1\n1 3\n3 5\n");
        EXPECT_EQ(from_input.status, 0);
        EXPECT_EQ(from_input.err, "");
        // Equal bits need both the same solution in the tool and enough printed digits; a tool
        // that printed the default six digits would fail here for 1.4 computed with a rounding
        // error, though the values look alike.
        EXPECT_TRUE(support::same_bits_as(support::to_library(numbers_in(from_input.out)),
                                          support::to_reference(small.SolveSystem())));
    }

    const support::ChildResult from_file = run_child({SOLVE_PROGRAM, BUNDLED_SYSTEM});
    EXPECT_EQ(from_file.status, 0);
    EXPECT_EQ(from_file.err, "");
    // Must be the same system as the file BUNDLED_SYSTEM names; a change to one needs the same
    // change to the other. Its exact solution is 1, 2, 3, 4: for example 1 * 1 + 4 * 2 + 1 * 3 =
    // 12 in the second row.
    const tarnvell::SystemEq bundled(matrix_of({{4, 1, 0, 0}, {1, 4, 1, 0}, {0, 1, 4, 1}, {0, 0, 1, 4}}),
                                     vector_of({6, 12, 18, 19}));
    const reference::Vec printed = numbers_in(from_file.out);
    EXPECT_TRUE(
        support::same_bits_as(support::to_library(printed), support::to_reference(bundled.SolveSystem())));
    // An ASSERT, not an EXPECT, because the loop below reads four elements and must not run on a
    // shorter vector.
    ASSERT_EQ(printed.size(), 4u);
    // The bitwise check compares the tool with the library, so both could be wrong together. This
    // one compares with the known solution, with room for rounding.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(printed[static_cast<std::size_t>(i)], i + 1, 1e-14);
    // numbers_in accepts any white space between numbers, so the line structure needs its own
    // check.
    EXPECT_EQ(std::count(from_file.out.begin(), from_file.out.end(), '\n'), 4) << "one number per line";
}

// The 10 x 10 Hilbert matrix, 1 / (i + j + 1), as the library holds it, and its
// text with enough digits to read back exactly.
struct Hilbert {
    // Hilbert matrices are a classic ill-conditioned case: at size 10 the condition number is
    // about 1.6e13, which makes rounding errors large enough to pass the tools' warning limits
    // while no pivot becomes zero.
    static constexpr int n = 10;
    tarnvell::Matrix a{n, n};
    std::string text;

    Hilbert()
    {
        std::ostringstream input;
        // max_digits10 is 17 for double, enough for a decimal text to read back to the same bits.
        // The precision stays set for all later insertions into the stream.
        input << std::setprecision(std::numeric_limits<double>::max_digits10) << n << "\n";
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                a(i, j) = 1.0 / (i + j + 1);
                // Writes the stored element, already rounded, so that the tool and the library
                // start from identical matrices.
                input << a(i, j) << " ";
            }
            input << "\n";
        }
        // The size on one line, then the rows, ending in a newline. That is a complete input for
        // tarnvell-invert; tarnvell-solve needs the n right-hand values appended.
        text = input.str();
    }
};

// Its explicit inverse leaves a residual far above rounding, and A x A^-1 far from
// the identity: a warning on standard error, the result printed as ever, status 0.
TEST(SolveTool, WarnsOfALargeResidual)
{
    const Hilbert hilbert;
    tarnvell::Vector b(Hilbert::n);
    std::string input = hilbert.text;
    // Builds the right-hand side of ones twice, in the vector for the library and in the text for
    // the tool. The two must stay equal for the bitwise comparison below to mean anything.
    for (int i = 0; i < Hilbert::n; ++i) {
        b[i] = 1.0;
        input += "1\n";
    }
    const support::ChildResult r = run_child({SOLVE_PROGRAM}, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(support::same_bits_as(support::to_library(numbers_in(r.out)),
                                      support::to_reference(tarnvell::SystemEq(hilbert.a, b).SolveSystem())));
    EXPECT_EQ(r.err.rfind("tarnvell-solve: warning: the residual |A x - b| is ", 0), 0u) << r.err;
    // The test fixes the wording around the numbers but not the numbers themselves. With n = 10
    // the factor 64 n epsilon is 640 * 2.2e-16, about 1.4e-13.
    EXPECT_NE(r.err.find(", more than 64 n epsilon (|A| |x| + |b|) = "), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(InvertTool, WarnsOfAnInverseFarFromTheIdentity)
{
    const Hilbert hilbert;
    const support::ChildResult r = run_child({INVERT_PROGRAM}, hilbert.text);
    EXPECT_EQ(r.status, 0);
    const std::string heading = "inverse:\n";
    // The line after the matrix marks where its numbers end. It must be cut off together with the
    // heading, because numbers_in stops at the first word and would return nothing for a text
    // starting with "inverse:".
    const std::size_t check = r.out.find("largest |A x A^-1 - I| entry: ");
    // Both checks must stop the test before the substr below: it would throw on an output shorter
    // than the heading, and a check of npos would make its length meaningless.
    ASSERT_EQ(r.out.rfind(heading, 0), 0u) << r.out;
    ASSERT_NE(check, std::string::npos) << r.out;
    const reference::Vec printed = numbers_in(r.out.substr(heading.size(), check - heading.size()));
    const tarnvell::Matrix inverse = ~hilbert.a;
    ASSERT_EQ(printed.size(), static_cast<std::size_t>(Hilbert::n * Hilbert::n));
    // The tool prints row by row, so entry (i, j) is number i * 10 + j: entry (2, 3) is the one at
    // index 23.
    for (int i = 0; i < Hilbert::n; ++i)
        for (int j = 0; j < Hilbert::n; ++j)
            EXPECT_TRUE(
                support::same_bits_as(printed[static_cast<std::size_t>(i * Hilbert::n + j)], inverse(i, j)))
                << "(" << i << ", " << j << ")";
    EXPECT_EQ(
        r.err,
        "tarnvell-invert: warning: A x A^-1 is not the identity within 64 n = 640 epsilon; the matrix is "
        "ill-conditioned\n");
}

// A number that is not zero but reads as zero is taken, with a warning naming it
// and where it is; a failure after it keeps the warning before its own message.
TEST(Tools, WarnOfANonzeroNumberThatReadsAsZero)
{
    // The matrix is the identity, so the solution is the right-hand side. The warning says -0 but
    // the output is 0: in the order reference::product shows, the sum starts at +0.0, and 1 * -0 +
    // 0 is +0.
    const support::ChildResult taken = run_child({SOLVE_PROGRAM}, "2\n1 0\n0 1\n-1e-400 2\n");
    EXPECT_EQ(taken.status, 0);
    EXPECT_EQ(taken.out, "0\n2\n");
    EXPECT_EQ(taken.err,
              "tarnvell-solve: warning: '-1e-400' at line 4, column 1 reads as -0: it is not zero but "
              "smaller than the smallest double\n");

    // Here the number that reads as zero is the whole matrix, so the pivot is zero and the
    // inversion refuses it. Comparing all of standard error also fixes the order of the two
    // messages.
    const support::ChildResult refused = run_child({SOLVE_PROGRAM}, "1\n1e-400\n2\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "tarnvell-solve: warning: '1e-400' at line 2, column 1 reads as 0: it is not zero but "
              "smaller than the smallest double\n"
              "tarnvell-solve: Division the line by zero\n");
}

} // namespace
