// The frame the tools share: the command line, the exit status, and the lines on
// standard error that say what went wrong or what to look at.
//
// Command line: [--] [file]. The file is read, or standard input with none or with
// "-"; -h and --help print the usage; any other argument starting with "-" is an
// unknown option, and "--" ends the options, so "-- -x" reads the file "-x".
#ifndef TARNVELL_TOOLS_TOOL_MAIN_HPP
#define TARNVELL_TOOLS_TOOL_MAIN_HPP

#include <iosfwd>
#include <string>
#include <vector>

// The exit statuses.
enum Status { succeeded = 0, result_failed = 1, input_refused = 2, output_failed = 3 };

struct Outcome {
    Status status = succeeded;
    std::string message; // for standard error: why the run failed
};

// Lines for standard error that do not end the run, written before the outcome's
// message whatever the status; a message the library throws keeps those given.
using Warnings = std::vector<std::string>;

struct Tool {
    const char* name; // the program's name, which starts its messages
    const char* help; // what --help prints after the usage line
    // Reads the input and writes the results to standard output.
    Outcome (*run)(std::istream& input, Warnings& warnings);
};

// Runs the tool on the file the command line names, or on standard input. An
// unknown option or a second file is a usage error with input_refused. A message
// the library throws ends the run with result_failed, running out of memory with
// input_refused; standard output that cannot be written (checked once it is
// flushed) with output_failed, unless the run had failed already.
int tool_main(int argc, char** argv, const Tool& tool);

#endif
