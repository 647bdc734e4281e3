// Allocations per call beyond those of the result: the products and the inversion
// take their working storage once per call, in a few allocations, however large the
// operands and however many blocks the inversion goes through, and in one large
// block.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <string>

#include "support/convert.hpp"
#include "support/counting_new.hpp"
#include "support/generate.hpp"

using support::to_library;
using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;

namespace {

struct Operands {
    Matrix a, b;
    SystemEq system;
};

// Random n x n operands, the system's matrix being a.
Operands random_operands(int n, support::Generator& gen)
{
    const Matrix a = to_library(gen.mat(n, n, support::Values::random));
    return {a, to_library(gen.mat(n, n, support::Values::random)),
            SystemEq(a, to_library(gen.vec(n, support::Values::random)))};
}

struct Operation {
    const char* name;
    void (*call)(Operands&);
    // The allocations the operation's definition makes: its result and temporaries.
    long long (*defined)(int n);
};

// A new n x n Matrix: its table, and per column a Vector and its elements.
long long new_matrix(int n) { return 2LL * n + 1; }

const Operation operations[] = {
    {"Matrix * Matrix", [](Operands& o) { Matrix c = o.a * o.b; }, new_matrix},
    {"~Matrix", [](Operands& o) { Matrix c = ~o.a; }, new_matrix},
    // The copy of the right side, the inverse and the solution.
    {"SolveSystem", [](Operands& o) { Vector x = o.system.SolveSystem(); },
     [](int n) { return new_matrix(n) + 2; }},
};

TEST(AllocationCount, WorkingStorageDoesNotGrowWithSize)
{
    // 100 takes the packed and blocked paths; 200 and 300 give the inversion two
    // or more blocks with every kernel table.
    const int sizes[] = {100, 200, 300};
    support::Generator gen(5);
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        long long first = -1;
        for (int n : sizes) {
            Operands operands = random_operands(n, gen);
            counting_new::fail_at(0);
            op.call(operands);
            const long long extra = counting_new::attempted() - op.defined(n);
            ::testing::Test::RecordProperty(std::string(op.name) + " n=" + std::to_string(n),
                                            std::to_string(extra));
            EXPECT_LE(extra, 24) << "n = " << n;
            if (first < 0)
                first = extra;
            EXPECT_EQ(extra, first) << "n = " << n;
        }
    }
}

TEST(AllocationCount, WorkingStorageIsOneLargeBlock)
{
    // glibc gives the free top of its heap back to the system once it exceeds twice
    // the largest mapped block freed so far, and the next call faults it in again
    // page by page: a call's working storage in several large blocks is given back
    // at every call. At 256 every column is small, so the working storage is the
    // only large block.
    support::Generator gen(6);
    Operands operands = random_operands(256, gen);
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        counting_new::fail_at(0);
        op.call(operands);
        EXPECT_EQ(counting_new::attempted_large(), 1);
    }
}

} // namespace
