// The exit and continue forms on Windows, where the library is a DLL with a C++
// runtime of its own: the message reaches the process's standard error from inside
// the DLL, and the exit form ends the process with status 1 without running the
// program's exit handlers. Standard error is captured at the C runtime's file
// descriptor, which the DLL and the program share.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using tarnvell::Matrix;
using tarnvell::Vector;

namespace {

void exit_handler() { std::fputs("exit handler ran", stderr); }

struct ExitCase {
    const char* what;
    std::function<void()> operation;
    std::string message;
};

TEST(ExitForm, MessageAndStatusOneWithoutExitHandlers)
{
    const std::string vectors = "\a Sizes of vectors must be identicals!\n";
    const std::string matrices = "\a Sizes of Matrixs must be identicals!\row";
    const ExitCase cases[] = {
        {"vector sum", [] { Vector(2) + Vector(3); }, vectors},
        {"vector difference", [] { Vector(0) - Vector(1); }, "\a Sizes of vectors sizeust be identicals!\n"},
        {"matrix sum", [] { Matrix(2, 3) + Matrix(3, 3); }, matrices},
        {"matrix difference", [] { Matrix(2, 2) - Matrix(2, 1); }, matrices},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                std::atexit(exit_handler);
                c.operation();
            },
            testing::ExitedWithCode(1), testing::Eq(c.message));
    }
}

TEST(ContinueForm, MessageThenTheProduct)
{
    Matrix a(1, 3);
    a(0, 0) = 1, a(0, 1) = 2, a(0, 2) = 4;
    Vector v(2);
    v[0] = 1, v[1] = 1;
    testing::internal::CaptureStderr();
    const Vector y = a * v;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\nThe number of column of matrix <> the size of vector\n");
    ASSERT_EQ(y.size(), 1);
    EXPECT_EQ(y[0], 3.0);
}

} // namespace
