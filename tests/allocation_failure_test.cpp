// Allocation failure at every point: each operation that allocates is run with the
// first, second, ... allocation failing until it completes. Each time std::bad_alloc
// must reach the caller, every allocation the call made must be released again, and
// the operands (and an assignment's target) must keep their values.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>
#include <utility>

#include "support/bits.hpp"
#include "support/convert.hpp"
#include "support/counting_new.hpp"
#include "support/generate.hpp"
#include "support/reference.hpp"
#include "system_reader.hpp"

using support::same_bits_as;
using support::to_library;
using support::to_reference;
using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;

namespace {

// The text of an n x n system: n, the matrix row by row, the right side.
std::string system_text(const reference::Mat& a, const reference::Vec& b)
{
    std::ostringstream text;
    text.precision(17);
    text << a.rows << '\n';
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < a.cols; ++j)
            text << a.at(i, j) << (j + 1 < a.cols ? ' ' : '\n');
    for (double x : b)
        text << x << '\n';
    return text.str();
}

// The values of everything one call may touch: n-vectors u and v, n x n matrices a
// and b, targets of other shapes for the assignments, and the text of the system
// a x = u.
struct Values {
    explicit Values(int n) : Values(support::Generator(static_cast<std::uint64_t>(n)), n) {}

    reference::Vec u, v, vector_target;
    reference::Mat a, b, matrix_target;
    std::string text;

private:
    Values(support::Generator gen, int n)
        : u(gen.vec(n, support::Values::random)), v(gen.vec(n, support::Values::random)),
          vector_target(gen.vec(n + 2, support::Values::random)), a(gen.mat(n, n, support::Values::random)),
          b(gen.mat(n, n, support::Values::random)),
          matrix_target(gen.mat(n + 1, n + 2, support::Values::random)), text(system_text(a, u))
    {}
};

// The library's objects holding Values, and the system a x = u.
struct Operands {
    explicit Operands(const Values& values)
        : u(to_library(values.u)), v(to_library(values.v)), vector_target(to_library(values.vector_target)),
          a(to_library(values.a)), b(to_library(values.b)), matrix_target(to_library(values.matrix_target)),
          system(a, u), text(values.text)
    {}

    Vector u, v, vector_target;
    Matrix a, b, matrix_target;
    SystemEq system;
    std::istringstream text;
};

void expect_holding(const Operands& o, const Values& want)
{
    EXPECT_TRUE(same_bits_as(o.u, want.u)) << "u";
    EXPECT_TRUE(same_bits_as(o.v, want.v)) << "v";
    EXPECT_TRUE(same_bits_as(o.vector_target, want.vector_target)) << "vector target";
    EXPECT_TRUE(same_bits_as(o.a, want.a)) << "a";
    EXPECT_TRUE(same_bits_as(o.b, want.b)) << "b";
    EXPECT_TRUE(same_bits_as(o.matrix_target, want.matrix_target)) << "matrix target";
    EXPECT_TRUE(same_bits_as(o.system.coefficients, want.a)) << "system coefficients";
    EXPECT_TRUE(same_bits_as(o.system.rightSide, want.u)) << "system right side";
}

// Thrown when the reader lets an exception through instead of reporting it.
struct ReaderThrew {};

// The reader reports every failure, exhaustion included, as an error in its
// result; that report stands for std::bad_alloc reaching the caller.
void read(Operands& o)
{
    bool read_whole_system = false;
    try {
        read_whole_system = read_system(o.text).system != nullptr;
    } catch (...) {
        throw ReaderThrew{};
    }
    if (!read_whole_system)
        throw std::bad_alloc();
}

struct Operation {
    const char* name;
    void (*run)(Operands&);
    int smallest_n = 0; // the reader refuses a system of size 0
};

const Operation operations[] = {
    {"Vector(int)", [](Operands& o) { Vector made(o.u.size()); }},
    {"Vector copy", [](Operands& o) { Vector copy(o.u); }},
    {"Vector copy assignment", [](Operands& o) { o.vector_target = o.u; }},
    {"Vector move", [](Operands& o) { Vector taken(std::move(o.u)); }},
    {"Vector move assignment", [](Operands& o) { o.vector_target = std::move(o.u); }},
    {"Vector + Vector", [](Operands& o) { Vector sum = o.u + o.v; }},
    {"Vector - Vector", [](Operands& o) { Vector difference = o.u - o.v; }},
    {"Matrix(int, int)", [](Operands& o) { Matrix made(o.a.rows(), o.a.cols()); }},
    {"Matrix copy", [](Operands& o) { Matrix copy(o.a); }},
    {"Matrix copy assignment", [](Operands& o) { o.matrix_target = o.a; }},
    {"Matrix move", [](Operands& o) { Matrix taken(std::move(o.a)); }},
    {"Matrix move assignment", [](Operands& o) { o.matrix_target = std::move(o.a); }},
    {"Matrix + Matrix", [](Operands& o) { Matrix sum = o.a + o.b; }},
    {"Matrix - Matrix", [](Operands& o) { Matrix difference = o.a - o.b; }},
    {"Matrix * Vector", [](Operands& o) { Vector product = o.a * o.u; }},
    {"Matrix * Matrix", [](Operands& o) { Matrix product = o.a * o.b; }},
    {"~Matrix", [](Operands& o) { Matrix inverse = ~o.a; }},
    {"SolveSystem", [](Operands& o) { Vector x = o.system.SolveSystem(); }},
    {"read_system", read, 1},
};

enum class Outcome { completed, out_of_memory, other_exception };

Outcome call(const Operation& op, Operands& operands) noexcept
{
    try {
        op.run(operands);
        return Outcome::completed;
    } catch (const std::bad_alloc&) {
        return Outcome::out_of_memory;
    } catch (...) {
        return Outcome::other_exception;
    }
}

// Runs the operation with allocation 1, 2, ... failing until it completes; returns
// the number of allocations the completed call made.
long long fail_each_allocation(const Operation& op, const Values& values)
{
    for (long long failing = 1;; ++failing) {
        SCOPED_TRACE("allocation " + std::to_string(failing) + " failing");
        Operands operands(values);

        const long long live_before = counting_new::live();
        counting_new::fail_at(failing);
        const Outcome outcome = call(op, operands);
        const long long attempted = counting_new::attempted();
        const long long live_after = counting_new::live();
        counting_new::fail_at(0);

        if (outcome == Outcome::completed) {
            EXPECT_LT(attempted, failing) << "the failed allocation did not reach the caller";
            return attempted;
        }
        EXPECT_EQ(outcome, Outcome::out_of_memory) << "another exception than std::bad_alloc";
        EXPECT_GE(attempted, failing) << "failed although no allocation failed";
        EXPECT_EQ(live_after, live_before) << "allocations not released";
        expect_holding(operands, values);
        if (::testing::Test::HasFailure())
            return -1;
    }
}

TEST(AllocationFailure, EveryAllocationOfEveryOperation)
{
    // 70 reaches the blocked and packed paths of the products and the inversion,
    // and with them every allocation of their working storage: how many blocks an
    // inversion takes changes none of its allocations (allocation_count_test.cpp).
    long long points = 0;
    for (int n : {0, 1, 3, 70}) {
        const Values values(n);
        for (const Operation& op : operations) {
            if (n < op.smallest_n)
                continue;
            SCOPED_TRACE(std::string(op.name) + ", n = " + std::to_string(n));
            const long long live_at_start = counting_new::live();
            const long long made = fail_each_allocation(op, values);
            ASSERT_GE(made, 0);
            EXPECT_EQ(counting_new::live(), live_at_start) << "leaked after completing";
            points += made;
            ::testing::Test::RecordProperty(std::string(op.name) + " n=" + std::to_string(n),
                                            std::to_string(made));
        }
    }
    ::testing::Test::RecordProperty("allocation points", std::to_string(points));
}

} // namespace
