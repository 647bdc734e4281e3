// The frame the example programs share: the command line (an optional input file,
// or --help), the exit status, and the one line on standard error that says what
// went wrong.
#ifndef TARNVELL_EXAMPLES_EXAMPLE_MAIN_HPP
#define TARNVELL_EXAMPLES_EXAMPLE_MAIN_HPP

#include <iosfwd>
#include <string>

// The exit statuses.
enum Status { succeeded = 0, result_failed = 1, input_refused = 2 };

struct Outcome {
    Status status = succeeded;
    std::string message; // for standard error, when the run did not succeed
};

struct Example {
    const char* name;                    // the program's name, which starts its messages
    const char* help;                    // what --help prints after the usage line
    Outcome (*run)(std::istream& input); // reads the input and writes the results to standard output
};

// Runs the example on the file named by the one argument, or on standard input.
// A message the library throws ends the run with result_failed, running out of
// memory with input_refused.
int example_main(int argc, char** argv, const Example& example);

#endif
