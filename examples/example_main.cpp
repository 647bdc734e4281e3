#include "example_main.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <system_error>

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

Outcome run(int argc, char** argv, const Example& example)
{
    const bool from_file = argc == 2 && std::strcmp(argv[1], "-") != 0;
    std::ifstream file;
    if (from_file) {
        const std::string why = open_input(argv[1], file);
        if (!file.is_open())
            return {input_refused, std::string("cannot open '") + argv[1] + "'" + why};
    }
    try {
        return example.run(from_file ? file : std::cin);
    } catch (const char* message) {
        return {result_failed, message};
    } catch (const std::bad_alloc&) {
        return {input_refused, "not enough memory for this input"};
    }
}

} // namespace

int example_main(int argc, char** argv, const Example& example)
{
    Outcome outcome;
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << "usage: " << example.name << " [file]\n" << example.help;
    } else if (argc > 2) {
        std::cerr << "usage: " << example.name << " [file], or " << example.name << " --help\n";
        return input_refused;
    } else {
        outcome = run(argc, argv, example);
    }
    // Output that never arrived is a failure, even when everything else went well;
    // a write error shows only once the buffered text is flushed.
    std::cout.flush();
    if (!std::cout && outcome.status == succeeded)
        outcome = {output_failed, "cannot write the output" + reason(errno)};
    if (!outcome.message.empty())
        std::cerr << example.name << ": " << outcome.message << "\n";
    return outcome.status;
}
