// The library computes in IEEE's default floating-point mode whatever mode the
// caller set: for each mode the processor has, a table of calls through the public
// interface gives the default mode's bits and messages and raises the same status
// flags, and every call, a throwing one included, gives the caller's mode back.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "frame/floating_point_mode.hpp"
#include "support/bits.hpp"
#include "support/build.hpp"
#include "support/convert.hpp"
#include "support/generate.hpp"

using support::matrix_of;
using support::vector_of;
using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;
namespace fp_control = tarnvell::detail::fp_control;

namespace {

// A caller's mode: a rounding direction, and control bits set beside it.
struct Mode {
    const char* name;
    int rounding;
    fp_control::Word bits;
};

void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

// The register's bits that make up the caller's mode, which must come back as they
// were; the others are status that the calls change.
#if defined(__SSE2__)
constexpr fp_control::Word control_bits = 0xFFC0u; // all but the six exception flags
constexpr fp_control::Word flush_to_zero = 0x8000u, denormals_are_zero = 0x0040u;
#elif defined(__aarch64__)
constexpr fp_control::Word control_bits = ~0u; // FPCR holds no status
constexpr fp_control::Word flush_inputs = 0x1u, alternate_handling = 0x2u, flush_to_zero = 0x01000000u;
#elif defined(__powerpc64__)
constexpr fp_control::Word control_bits = 0xFFu; // the exception enables, NI and RN
constexpr fp_control::Word non_ieee = 0x4u;
#elif defined(__s390x__)
constexpr fp_control::Word control_bits = 0xFF000077u; // the exception masks and both rounding modes
#else
constexpr fp_control::Word control_bits = 0u; // WebAssembly: no modes
#endif

std::vector<Mode> modes()
{
    std::vector<Mode> all;
#if defined(FE_UPWARD) && defined(FE_DOWNWARD) && defined(FE_TOWARDZERO)
    all.push_back({"Upward", FE_UPWARD, 0});
    all.push_back({"Downward", FE_DOWNWARD, 0});
    all.push_back({"TowardZero", FE_TOWARDZERO, 0});
#endif
#if defined(__SSE2__)
    all.push_back({"FlushToZero", FE_TONEAREST, flush_to_zero});
    all.push_back({"DenormalsAreZero", FE_TONEAREST, denormals_are_zero});
    all.push_back({"FlushToZeroDenormalsAreZero", FE_TONEAREST, flush_to_zero | denormals_are_zero});
    all.push_back({"FlushToZeroDenormalsAreZeroUpward", FE_UPWARD, flush_to_zero | denormals_are_zero});
#elif defined(__aarch64__)
    all.push_back({"FlushToZero", FE_TONEAREST, flush_to_zero});
    all.push_back({"FlushToZeroDownward", FE_DOWNWARD, flush_to_zero});
    all.push_back({"FlushInputsToZero", FE_TONEAREST, flush_inputs});
    all.push_back({"FlushToZeroAlternateHandling", FE_TONEAREST, flush_to_zero | alternate_handling});
#elif defined(__powerpc64__)
    all.push_back({"NonIeee", FE_TONEAREST, non_ieee});
    all.push_back({"NonIeeeTowardZero", FE_TOWARDZERO, non_ieee});
#endif
    return all;
}

// Sets the mode; false if the processor (or its emulator) does not keep it.
bool set(const Mode& mode)
{
    if (std::fesetround(mode.rounding) != 0)
        return false;
    fp_control::write(fp_control::read() | mode.bits);
    return std::fegetround() == mode.rounding && (fp_control::read() & mode.bits) == mode.bits;
}

void set_default(const Mode& mode)
{
    fp_control::write(fp_control::read() & ~mode.bits);
    std::fesetround(FE_TONEAREST);
}

// Operations of the test's own whose results each of the modes changes where the
// processor carries it out: an inexact sum rounded up, one rounded down, and a
// subnormal product.
std::vector<double> probe()
{
    volatile double tenth = 0.1, fifth = 0.2, one = 1.0, three = 3.0, subnormal = 0x1p-1060;
    return {tenth + fifth, one / three, subnormal * one};
}

std::vector<double> values_of(const Vector& v) { return support::to_reference(v); }

std::vector<double> values_of(const Matrix& m)
{
    std::vector<double> all;
    for (const reference::Vec& column : support::to_reference(m).columns)
        all.insert(all.end(), column.begin(), column.end());
    return all;
}

struct Case {
    const char* name;
    std::function<std::vector<double>()> call;
};

// What a call gave: its values or its message, and the status flags it raised.
struct Outcome {
    std::vector<double> values;
    std::string thrown;
    int flags = 0;
    bool mode_back = true;
};

Outcome run(const Case& c)
{
    const int rounding = std::fegetround();
    const fp_control::Word control = fp_control::read() & control_bits;
    Outcome outcome;
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        outcome.values = c.call();
    } catch (const char* message) {
        outcome.thrown = message;
    }
    outcome.flags = std::fetestexcept(FE_ALL_EXCEPT);
    outcome.mode_back = std::fegetround() == rounding && (fp_control::read() & control_bits) == control;
    return outcome;
}

// Column j of m multiplied by factor.
Matrix scaled(Matrix m, int j, double factor)
{
    for (int i = 0; i < m.rows(); ++i)
        m(i, j) *= factor;
    return m;
}

Vector scaled(Vector v, double factor)
{
    for (int i = 0; i < v.size(); ++i)
        v[i] *= factor;
    return v;
}

// The identity of n rows with a subnormal right beside the diagonal.
Matrix subnormal_off_diagonal(int n)
{
    Matrix m = support::identity(n);
    for (int i = 0; i + 1 < n; ++i)
        m(i, i + 1) = 0x1p-1040;
    return m;
}

// Operands whose results the modes would change: subnormal operands and results,
// inexact sums, a zero sum whose sign follows the rounding. Built once, in the
// default mode; the calls only copy them.
struct Operands {
    Vector a = vector_of({0x1p-1030, 0.1, 1e-300, -0x1.4p-1022, 1.0, 3.0, -0.0});
    Vector b = vector_of({0x1p-1031, 0.2, 1e-10, 0x1p-1022, 1e-17, 7.0, 0.0});
    Vector tiny = vector_of({0x1p-1040}), twice_tiny = vector_of({0x1p-1039});
    Vector reported_norm = vector_of({1e-160, 0.0});
    Matrix m = matrix_of({{0.1, 0x1p-1030, 3.0}, {2.0, 1e-300, -0.7}, {1.0 / 3.0, 5.0, 0x1p-1000}});
    Matrix n = matrix_of({{0.2, 0x1p-1031, -1.0}, {0.3, 1e-10, 0.7}, {-2.0, 0x1p-1040, 1e-17}});
    Vector v = vector_of({0.3, 0x1p-1040, 1.0});
    Vector subnormal_right_side = vector_of({0x1p-1040, -0x1p-1050, 0x1p-1045});
    Matrix subnormal_pivot = matrix_of({{1e-310, 0.0}, {0.0, 1.0}});
    Matrix singular = matrix_of({{1.0, 2.0}, {2.0, 4.0}});
    Matrix rectangle = Matrix(2, 3);
    support::Generator gen{11};
    // Above every configuration's small-product limit (64): the blocked product and
    // the gemv kernel. Column 0 of large_b and all of large_v are subnormal, and so
    // are their products' sums.
    Matrix large_a = support::to_library(gen.mat(80, 80, support::Values::random));
    Matrix large_b = scaled(support::to_library(gen.mat(80, 80, support::Values::random)), 0, 0x1p-1040);
    Vector large_v = scaled(support::to_library(gen.vec(80, support::Values::random)), 0x1p-1040);
    // Above every configuration's rows-inversion limit (56): the blocked inversion.
    Matrix random_100 = support::to_library(gen.mat(100, 100, support::Values::random));
    Vector subnormal_right_side_100 =
        scaled(support::to_library(gen.vec(100, support::Values::random)), 0x1p-1040);
    Matrix subnormal_off_diagonal_100 = subnormal_off_diagonal(100);
    Matrix singular_100 = scaled(random_100, 50, 0.0);
};

const std::vector<Case>& cases()
{
    static const Operands o;
    static const std::vector<Case> all = {
        {"vector sum", [] { return values_of(o.a + o.b); }},
        {"vector difference", [] { return values_of(o.a - o.b); }},
        {"vector scaled",
         [] {
             Vector c = o.a;
             return values_of(c * 0.1);
         }},
        {"vector negated",
         [] {
             Vector c = o.a;
             return values_of(-c);
         }},
        {"vector ==",
         [] {
             return std::vector<double>{double(o.tiny == o.twice_tiny), double(o.a == o.a)};
         }},
        {"vector !=", [] { return std::vector<double>{double(o.tiny != o.twice_tiny)}; }},
        {"dot product",
         [] {
             return std::vector<double>{o.a * o.b, o.tiny * o.v};
         }},
        {"norma",
         [] {
             return std::vector<double>{o.a.norma(), o.reported_norm.norma()};
         }},
        {"V_cos",
         [] {
             return std::vector<double>{V_cos(o.a, o.b), V_cos(o.reported_norm, o.reported_norm)};
         }},
        {"matrix sum", [] { return values_of(o.m + o.n); }},
        {"matrix difference", [] { return values_of(o.m - o.n); }},
        {"matrix scaled",
         [] {
             Matrix c = o.m;
             return values_of(c * 0.1);
         }},
        {"matrix negated",
         [] {
             Matrix c = o.m;
             return values_of(-c);
         }},
        {"matrix == and !=",
         [] {
             Matrix c = o.m;
             c(0, 1) = 0x1p-1031;
             return std::vector<double>{double(o.m == c), double(o.m != c)};
         }},
        {"matrix x vector, small", [] { return values_of(o.m * o.v); }},
        {"matrix x vector, gemv", [] { return values_of(o.large_a * o.large_v); }},
        {"matrix x matrix, small", [] { return values_of(o.m * o.n); }},
        {"matrix x matrix, blocked", [] { return values_of(o.large_a * o.large_b); }},
        {"inverse, rows way", [] { return values_of(~o.m); }},
        {"inverse of a subnormal pivot", [] { return values_of(~o.subnormal_pivot); }},
        {"inverse, blocked way", [] { return values_of(~o.random_100); }},
        {"inverse, blocked way, subnormal entries", [] { return values_of(~o.subnormal_off_diagonal_100); }},
        {"SolveSystem, small", [] { return values_of(SystemEq(o.m, o.subnormal_right_side).SolveSystem()); }},
        {"SolveSystem, large",
         [] { return values_of(SystemEq(o.random_100, o.subnormal_right_side_100).SolveSystem()); }},
        {"singular inverse", [] { return values_of(~o.singular); }},
        {"singular inverse, blocked way", [] { return values_of(~o.singular_100); }},
        {"singular SolveSystem",
         [] {
             return values_of(SystemEq(o.singular, vector_of({1, 2})).SolveSystem());
         }},
        {"non-square inverse", [] { return values_of(~o.rectangle); }},
        {"matrix x matrix of mismatched sizes", [] { return values_of(o.rectangle * o.rectangle); }},
    };
    return all;
}

class CallerMode : public ::testing::TestWithParam<Mode> {};

TEST_P(CallerMode, DefaultResultsAndModeBack)
{
    const Mode mode = GetParam();
    const std::vector<Case>& table = cases();
    std::vector<Outcome> expected;
    for (const Case& c : table)
        expected.push_back(run(c));
    const std::vector<double> default_probe = probe();

    const fp_control::Word before = fp_control::read() & control_bits;
    const bool kept = set(mode);
    const std::vector<double> mode_probe = probe();
    std::vector<Outcome> got;
    // Each call meets the caller's mode, whatever the one before it left.
    for (std::size_t k = 0; kept && k < table.size(); ++k) {
        set(mode);
        got.push_back(run(table[k]));
    }
    set_default(mode);
    ASSERT_EQ(fp_control::read() & control_bits, before);
    if (!kept)
        GTEST_SKIP() << "the processor does not keep this mode";

    for (std::size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE(table[k].name);
        EXPECT_TRUE(got[k].mode_back);
        EXPECT_EQ(got[k].thrown, expected[k].thrown);
        EXPECT_EQ(got[k].flags, expected[k].flags);
        EXPECT_EQ(got[k].values.size(), expected[k].values.size());
        for (std::size_t i = 0; i < std::min(got[k].values.size(), expected[k].values.size()); ++i)
            EXPECT_TRUE(support::same_bits_as(got[k].values[i], expected[k].values[i])) << "value " << i;
    }
    // Where the mode changes nothing, the results above show no fault.
    if (std::equal(mode_probe.begin(), mode_probe.end(), default_probe.begin(), support::same_bits))
        GTEST_SKIP() << "the processor computes IEEE's default results in this mode";
}

INSTANTIATE_TEST_SUITE_P(EachMode, CallerMode, ::testing::ValuesIn(modes()),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
