#include "tool_main.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <system_error>

#include "input_reader.hpp"

namespace {

// ": " and the system's reason for the error, or nothing for no error.
std::string reason(int error)
{
    return error != 0 ? std::string(": ") + std::strerror(error) : std::string();
}

// Opens the named file for reading, or says why it cannot: the system's reason,
// and for a directory (which opens on POSIX systems but cannot be read) that it
// is one.
std::string open_input(const char* path, std::ifstream& file)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return reason(EISDIR);
    errno = 0;
    file.open(path);
    return file ? std::string() : reason(errno);
}

// What --help says after the program's own text: the same for every tool.
const char common_help[] = R"(Options: -h and --help print this help; -- ends the options, so that -- -x
reads the file named -x.
A number is what the platform's C++ stream extraction of a double (>>) reads as
a whole word; a number that is not zero but reads as 0 is a warning. Messages
about the input quote the word and say where it starts: line L, column C, both
from 1, the column in bytes.
)";

struct CommandLine {
    bool help = false;
    const char* file = nullptr; // "-" for standard input, as none
    std::string unknown_option; // the first one, quoted
    bool too_many_files = false;
};

CommandLine parse(int argc, char** argv)
{
    CommandLine line;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (options && std::strcmp(argument, "--") == 0) {
            options = false;
        } else if (options && (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0)) {
            line.help = true;
        } else if (options && argument[0] == '-' && argument[1] != '\0') {
            if (line.unknown_option.empty())
                line.unknown_option = quoted(argument);
        } else if (line.file != nullptr) {
            line.too_many_files = true;
        } else {
            line.file = argument;
        }
    }
    return line;
}

Outcome run(const char* path, const Tool& tool, Warnings& warnings)
{
    const bool from_file = path != nullptr && std::strcmp(path, "-") != 0;
    std::ifstream file;
    if (from_file) {
        const std::string why = open_input(path, file);
        if (!file.is_open())
            return {input_refused, std::string("cannot open '") + path + "'" + why};
    }
    try {
        return tool.run(from_file ? file : std::cin, warnings);
    } catch (const char* message) {
        return {result_failed, message};
    } catch (const std::bad_alloc&) {
        return {input_refused, "not enough memory for this input"};
    }
}

} // namespace

int tool_main(int argc, char** argv, const Tool& tool)
{
    const CommandLine line = parse(argc, argv);
    if (!line.unknown_option.empty() || line.too_many_files) {
        if (!line.unknown_option.empty())
            std::cerr << tool.name << ": unknown option " << line.unknown_option << "\n";
        std::cerr << "usage: " << tool.name << " [--] [file], or " << tool.name << " --help\n";
        return input_refused;
    }
    Outcome outcome;
    Warnings warnings;
    if (line.help)
        std::cout << "usage: " << tool.name << " [--] [file]\n" << tool.help << common_help;
    else
        outcome = run(line.file, tool, warnings);
    // Output that never arrived is a failure, even when everything else went well;
    // a write error shows only once the buffered text is flushed.
    std::cout.flush();
    if (!std::cout && outcome.status == succeeded) {
        outcome.status = output_failed;
        outcome.message = "cannot write the output" + reason(errno);
    }
    for (const std::string& warning : warnings)
        std::cerr << tool.name << ": " << warning << "\n";
    if (!outcome.message.empty())
        std::cerr << tool.name << ": " << outcome.message << "\n";
    return outcome.status;
}
