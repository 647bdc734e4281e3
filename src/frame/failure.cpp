/*
 * Delivers the caller's message by ending the process, by writing and returning, or by throwing.
 */
#include "frame/failure.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace tarnvell {
namespace failure {

void exit_with(const char* message)
{
    std::cerr << message;
    std::cerr.flush();
    std::cout.flush();
    // Follows the cout flush, which may only fill stdout's buffer; _Exit need not flush it.
    std::fflush(nullptr);
    std::_Exit(1);
}

void report(const char* message) { std::cerr << message; }

void raise(const char* message) { throw message; }

} // namespace failure
} // namespace tarnvell
