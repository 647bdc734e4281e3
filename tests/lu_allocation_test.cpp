// The LU operations' working storage: none up to 16 x 16, a few allocations above,
// however large; and at every allocation that fails, out_of_memory with the result
// unwritten and nothing left allocated.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "operations/lu.hpp"
#include "support/counting_new.hpp"

using tarnvell::operations::Index;
using tarnvell::operations::Input;
using tarnvell::operations::Outcome;
using tarnvell::operations::Output;
namespace operations = tarnvell::operations;

namespace {

// n x n operands (diagonally dominant, so every call succeeds) and results set to
// a marker.
struct Operands {
    // Members are initialised in the order they are declared, so a and b exist when lu and x take
    // their sizes. The diagonal is 4n while the entries beside it are at most 1/2 (i + j = 1 gives
    // 1 / 2), so the others in a row sum to less than n / 2 and no pivot can vanish.
    explicit Operands(Index n)
        : n(n), a(static_cast<std::size_t>(n * n)), b(static_cast<std::size_t>(n)), lu(a.size(), marker),
          x(b.size(), marker), values(2, marker), pivots(static_cast<std::size_t>(n))
    {
        for (Index j = 0; j < n; ++j)
            for (Index i = 0; i < n; ++i)
                a[static_cast<std::size_t>(i + j * n)] =
                    i == j ? 4.0 * static_cast<double>(n) : 1.0 / (1.0 + i + j);
        for (Index i = 0; i < n; ++i)
            b[static_cast<std::size_t>(i)] = static_cast<double>(i) - 1.5;
    }
    // results_unwritten compares with !=, so the marker must be an ordinary number: a NaN would
    // differ from itself and look written.
    static constexpr double marker = -7.0;

    Index n;
    std::vector<double> a, b, lu, x, values;
    std::vector<int> pivots;

    operations::InputStack matrix() const { return {1, Input::strided(n, n, a.data(), 1, n), 0}; }
    // Stored by rows: the factors go through a working copy.
    operations::OutputStack factors() { return {1, Output::strided(n, n, lu.data(), n, 1), 0}; }
    operations::InputStack right() const { return {1, Input::strided(n, 1, b.data(), 1, n), 0}; }
    operations::OutputStack solution() { return {1, Output::strided(n, 1, x.data(), 1, n), 0}; }
    bool results_unwritten() const
    {
        // The pivots are left out: they start without the marker, so a change in them would not
        // show here.
        for (const std::vector<double>* v : {&lu, &x, &values})
            for (const double e : *v)
                if (e != marker)
                    return false;
        return true;
    }
};

struct Operation {
    std::string name;
    std::function<Outcome(Operands&)> call;
};

const Operation lu_operations[] = {
    {"lu_factor",
     [](Operands& o) {
         return operations::lu_factor(o.matrix(), o.factors(), {o.pivots.data(), 0});
     }},
    {"solve_lu",
     [](Operands& o) { return operations::solve_lu(o.matrix(), o.right(), o.solution(), nullptr); }},
    {"determinant",
     [](Operands& o) {
         return operations::determinant(o.matrix(), {1, o.values.data(), 1});
     }},
    {"log_determinant",
     [](Operands& o) {
         return operations::log_determinant(o.matrix(), {1, o.values.data(), 1}, {1, o.values.data() + 1, 1});
     }},
};

TEST(LuAllocation, SmallMatricesTakeNoWorkingStorage)
{
    for (const Operation& op : lu_operations)
        for (const Index n : {Index{1}, Index{2}, Index{7}, Index{16}}) {
            Operands o(n);
            // Called once the operands exist, so that the vectors their constructor allocates stay
            // out of the count read below.
            counting_new::fail_at(0);
            ASSERT_EQ(op.call(o), Outcome::ok) << op.name;
            EXPECT_EQ(counting_new::attempted(), 0) << op.name << " n " << n;
        }
}

TEST(LuAllocation, LargeMatricesTakeAFewAllocationsWhateverTheirSize)
{
    for (const Operation& op : lu_operations) {
        // The count at n = 17 becomes the baseline, which n = 100 and n = 300 must match exactly;
        // -1 stands for no count yet.
        long long first = -1;
        for (const Index n : {Index{17}, Index{100}, Index{300}}) {
            Operands o(n);
            counting_new::fail_at(0);
            ASSERT_EQ(op.call(o), Outcome::ok) << op.name;
            const long long made = counting_new::attempted();
            EXPECT_LE(made, 4) << op.name << " n " << n;
            if (first < 0)
                first = made;
            EXPECT_EQ(made, first) << op.name << " n " << n;
        }
    }
}

TEST(LuAllocation, EveryFailedAllocationIsOutOfMemoryWithNothingWritten)
{
    // The inner loop has no bound of its own: an operation that allocates three times returns
    // out_of_memory for failing = 1, 2 and 3, then succeeds at 4 and leaves by the break.
    for (const Operation& op : lu_operations)
        for (long long failing = 1;; ++failing) {
            Operands o(40);
            // Taken after the operands are built, so their storage is on both sides of the
            // comparison.
            const long long live = counting_new::live();
            counting_new::fail_at(failing);
            const Outcome outcome = op.call(o);
            // Failures are switched off before the checks, since building a test message can
            // itself allocate.
            counting_new::fail_at(0);
            // Stands before the break so that the successful pass is checked for leftover storage
            // too.
            EXPECT_EQ(counting_new::live(), live) << op.name << " left storage allocated";
            if (outcome == Outcome::ok)
                break;
            EXPECT_EQ(outcome, Outcome::out_of_memory) << op.name << " allocation " << failing;
            EXPECT_TRUE(o.results_unwritten()) << op.name << " allocation " << failing;
        }
}

} // namespace
