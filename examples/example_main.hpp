// The frame the example programs share: the command line (an optional input file,
// "-" or nothing for standard input, or --help), the exit status, and the one line
// on standard error that says what went wrong.
#ifndef TARNVELL_EXAMPLES_EXAMPLE_MAIN_HPP
#define TARNVELL_EXAMPLES_EXAMPLE_MAIN_HPP

#include <iosfwd>
#include <string>

// The exit statuses.
enum Status { succeeded = 0, result_failed = 1, input_refused = 2, output_failed = 3 };

struct Outcome {
    Status status = succeeded;
    std::string message; // for standard error: why the run failed, or a warning when it succeeded
};

struct Example {
    const char* name;                    // the program's name, which starts its messages
    const char* help;                    // what --help prints after the usage line
    Outcome (*run)(std::istream& input); // reads the input and writes the results to standard output
};

// Runs the example on the file named by the one argument, or on standard input.
// A message the library throws ends the run with result_failed, running out of
// memory with input_refused; standard output that cannot be written (checked once
// it is flushed) with output_failed, unless the run had failed already.
int example_main(int argc, char** argv, const Example& example);

#endif
