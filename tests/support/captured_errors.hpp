// What the library writes to standard error during the lifetime of the object.
// Under WebAssembly it is caught through std::cerr's buffer, since replacing the
// standard error descriptor does not work under Node; elsewhere through the
// descriptor, which also catches the writes of a Windows DLL, whose C++ runtime
// (and so its std::cerr) is its own.
#ifndef TARNVELL_TESTS_CAPTURED_ERRORS_HPP
#define TARNVELL_TESTS_CAPTURED_ERRORS_HPP

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace support {

class CapturedErrors {
public:
#if defined(__EMSCRIPTEN__)
    CapturedErrors() : saved(std::cerr.rdbuf(text.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf(saved); }
    std::string str() const { return text.str(); }
#else
    CapturedErrors() { ::testing::internal::CaptureStderr(); }
    ~CapturedErrors() { str(); }
    // What was written so far; the capture ends at the first call.
    std::string str()
    {
        if (capturing) {
            capturing = false;
            text = ::testing::internal::GetCapturedStderr();
        }
        return text;
    }
#endif
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

private:
#if defined(__EMSCRIPTEN__)
    std::ostringstream text;
    std::streambuf* saved;
#else
    bool capturing = true;
    std::string text;
#endif
};

} // namespace support

#endif
