// Reads a linear system in plain text: n, then the n x n matrix row by row, then
// the n numbers of the right side, all separated by white space.
#ifndef TARNVELL_TOOLS_SYSTEM_READER_HPP
#define TARNVELL_TOOLS_SYSTEM_READER_HPP

#include <tarnvell/tarnvell.hpp>

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

struct ReadResult {
    std::unique_ptr<SystemEq> system;  // set when the text held a whole system
    std::string error;                 // otherwise what was wrong and where
    std::vector<std::string> warnings; // about numbers accepted, as InputReader::warnings
};

// Never throws for bad text; memory exhaustion is reported as an error too.
ReadResult read_system(std::istream& in);

#endif
