#include "example_main.hpp"

#include <cstring>
#include <fstream>
#include <iostream>
#include <new>

int example_main(int argc, char** argv, const Example& example)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << "usage: " << example.name << " [file]\n" << example.help;
        return succeeded;
    }
    if (argc > 2) {
        std::cerr << "usage: " << example.name << " [file], or " << example.name << " --help\n";
        return input_refused;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << example.name << ": cannot open '" << argv[1] << "'\n";
            return input_refused;
        }
    }
    Outcome outcome;
    try {
        outcome = example.run(argc == 2 ? file : std::cin);
    } catch (const char* message) {
        outcome = {result_failed, message};
    } catch (const std::bad_alloc&) {
        outcome = {input_refused, "not enough memory for this input"};
    }
    if (outcome.status != succeeded)
        std::cerr << example.name << ": " << outcome.message << "\n";
    return outcome.status;
}
