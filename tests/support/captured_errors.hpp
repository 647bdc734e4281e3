// std::cerr's output captured through its buffer, which works where replacing the
// standard error descriptor does not (WebAssembly under Node).
#ifndef TARNVELL_TESTS_CAPTURED_ERRORS_HPP
#define TARNVELL_TESTS_CAPTURED_ERRORS_HPP

#include <iostream>
#include <sstream>
#include <string>

namespace support {

// Replaces std::cerr's buffer for the lifetime of the object.
class CapturedErrors {
public:
    CapturedErrors() : saved(std::cerr.rdbuf(text.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf(saved); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;
    std::string str() const { return text.str(); }

private:
    std::ostringstream text;
    std::streambuf* saved;
};

} // namespace support

#endif
