// The worked examples of docs/exactness.md, replayed: every line of their blocks is
// carried out as written, one rounding per operation, every value the document
// gives must be the value computed, and the final values must be the library's.
#include <tarnvell/tarnvell.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/bits.hpp"

#if defined(EXACTNESS_C_INTERFACE)
#include <tarnvell/tarnvell.h>
#endif

using support::same_bits_as;

namespace {

using Values = std::map<std::string, double>;

// The lines of every block fenced as "```text worked-example".
std::vector<std::string> worked_example_lines(const char* path)
{
    std::ifstream in(path);
    // A gtest ASSERT cannot stand in a function that returns a value, so a file that does not open
    // only records a failure here; the empty result then stops the test at its own check of the
    // lines.
    EXPECT_TRUE(in.is_open()) << path;
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        // The opening fence must be the whole line, while a line that merely starts with ```
        // closes the block. Lines of other blocks fall through all three branches.
        if (!inside && line == "```text worked-example")
            inside = true;
        else if (inside && line.rfind("```", 0) == 0)
            inside = false;
        else if (inside && !line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    return lines;
}

// A number (decimal or hexadecimal floating point), a name such as s, b[0] or
// W(1,0), a square root such as sqrt(s), or one of + - * / ( ).
std::vector<std::string> tokens_of(const std::string& text)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        // The cctype functions are undefined for negative values, which a plain char can hold,
        // hence the unsigned char.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t end = i + 1;
        // strtod finds where the number ends, so the sign of an exponent stays with it: 0x1.8p+1
        // is one token, while 1+2 gives three.
        if (std::isdigit(c)) {
            char* number_end = nullptr;
            std::strtod(text.c_str() + i, &number_end);
            end = static_cast<std::size_t>(number_end - text.c_str());
        } else if (std::isalpha(c)) {
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
                ++end;
            // A subscript or argument joins the name up to the first closing bracket, so W(1,0)
            // becomes one token, spelled exactly like its key in the map of values.
            if (end < text.size() && (text[end] == '(' || text[end] == '['))
                end = text.find(text[end] == '(' ? ')' : ']', end) + 1;
        }
        if (c != ' ')
            tokens.push_back(text.substr(i, end - i));
        i = end;
    }
    return tokens;
}

// Evaluates an expression of the document: * and / before + and -, otherwise left
// to right, each operation on doubles.
class Expression {
public:
    Expression(const std::string& text, const Values& values) : tokens_(tokens_of(text)), values_(values) {}

    // Meant for one call per object: next_ is not set back, so a second call would start at the
    // end of the tokens. Tokens that no rule consumed, as the b in "a b", are reported here.
    double value()
    {
        const double v = sum();
        EXPECT_EQ(next_, tokens_.size()) << "left over in the expression";
        return v;
    }

private:
    // False past the last token, which is what ends the loops in sum() and product().
    bool at(const char* token) const { return next_ < tokens_.size() && tokens_[next_] == token; }

    double sum()
    {
        double v = product();
        // Floating-point addition is not associative, so the grouping decides the bits: a - b + c
        // must be (a - b) + c, one rounding each. Precedence comes from fetching each operand
        // through product().
        while (at("+") || at("-")) {
            const bool plus = tokens_[next_++] == "+";
            const double w = product();
            v = plus ? v + w : v - w;
        }
        return v;
    }

    double product()
    {
        double v = factor();
        // Left to right again: a / b * c is (a / b) * c, which can differ in the last bit from a *
        // c / b.
        while (at("*") || at("/")) {
            const bool times = tokens_[next_++] == "*";
            const double w = factor();
            v = times ? v * w : v / w;
        }
        return v;
    }

    double factor()
    {
        if (next_ == tokens_.size()) {
            ADD_FAILURE() << "the expression ends early";
            return 0.0;
        }
        const std::string token = tokens_[next_++];
        // The sign applies to the next factor alone, so -a * b is (-a) * b; negation itself does
        // not round.
        if (token == "-")
            return -factor();
        if (token == "(") {
            const double v = sum();
            EXPECT_TRUE(at(")"));
            ++next_;
            return v;
        }
        if (std::isdigit(static_cast<unsigned char>(token[0])))
            return std::strtod(token.c_str(), nullptr);
        const std::string root = "sqrt(";
        // For sqrt(s), 7 characters long, substr(5, 7 - 5 - 1) leaves "s". The argument is
        // evaluated by a nested Expression over the same values, so it may be a whole expression.
        // This test must precede the lookup, which would take the token for a name.
        if (token.rfind(root, 0) == 0)
            return std::sqrt(
                Expression(token.substr(root.size(), token.size() - root.size() - 1), values_).value());
        const auto found = values_.find(token);
        // An unknown name is reported and counts as 0.0, so the evaluation can go on to the end of
        // the line.
        EXPECT_NE(found, values_.end()) << token << " has no value yet";
        return found == values_.end() ? 0.0 : found->second;
    }

    std::vector<std::string> tokens_;
    // Only a reference: the map has to outlive the Expression.
    const Values& values_;
    std::size_t next_ = 0;
};

// Carries out "name = expression" or "name = expression = hex (decimal)", checking
// that the hexadecimal and the decimal value are the computed one.
void carry_out(const std::string& line, Values& values)
{
    // Adds the document's line to the failures recorded below, including those from inside
    // Expression.
    SCOPED_TRACE(line);
    const std::string separator = " = ";
    const std::size_t first = line.find(separator);
    // A failed ASSERT leaves only carry_out; the test continues with the next line of the
    // document.
    ASSERT_NE(first, std::string::npos);
    const std::size_t second = line.find(separator, first + separator.size());
    const std::string name = line.substr(0, first);
    // In "s = a + b = ..." first is 1 and second is 9, so 9 - 1 - 3 = 5 characters, "a + b", are
    // taken. Without a second separator the count is huge and substr stops at the end of the line.
    const std::string expression = line.substr(first + separator.size(), second - first - separator.size());
    const double computed = Expression(expression, values).value();
    // Stored before the claims are checked, so later lines build on the computed value and not on
    // the documented one. A name assigned again keeps its latest value.
    values[name] = computed;
    if (second == std::string::npos)
        return;
    std::istringstream claimed(line.substr(second + separator.size()));
    std::string hex, decimal;
    claimed >> hex >> decimal;
    // The size test comes first because front() and back() are undefined on an empty string.
    ASSERT_TRUE(decimal.size() > 2 && decimal.front() == '(' && decimal.back() == ')') << decimal;
    EXPECT_TRUE(same_bits_as(computed, std::strtod(hex.c_str(), nullptr))) << "the hexadecimal value";
    // The decimal need not be the exact value, only round to the same double; 17 significant
    // digits are enough for that.
    EXPECT_TRUE(same_bits_as(computed, std::strtod(decimal.substr(1, decimal.size() - 2).c_str(), nullptr)))
        << "the decimal value";
}

// name[0], name[1], ... as a vector, as far as they have values.
tarnvell::Vector vector_named(const Values& values, const std::string& name)
{
    std::vector<double> elements;
    // elements.size() is the next index to look up, so the vector ends at the first missing one:
    // with x[0], x[1] and x[3] it has two elements. Callers check the size for that reason.
    for (auto found = values.find(name + "[0]"); found != values.end();
         found = values.find(name + "[" + std::to_string(elements.size()) + "]"))
        elements.push_back(found->second);
    tarnvell::Vector v(static_cast<int>(elements.size()));
    for (int i = 0; i < v.size(); ++i)
        v[i] = elements[static_cast<std::size_t>(i)];
    return v;
}

// Unlike vector_named this cannot find the shape itself, so the caller gives it. Keys have no
// space after the comma, as in A(0,1); a missing entry is a failure and becomes 0.0.
tarnvell::Matrix matrix_named(const Values& values, const std::string& name, int rows, int cols)
{
    tarnvell::Matrix m(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const auto found = values.find(name + "(" + std::to_string(i) + "," + std::to_string(j) + ")");
            EXPECT_NE(found, values.end()) << name << "(" << i << "," << j << ")";
            m(i, j) = found == values.end() ? 0.0 : found->second;
        }
    return m;
}

TEST(ExactnessDocument, WorkedExamples)
{
    const std::vector<std::string> lines = worked_example_lines(EXACTNESS_DOCUMENT);
    ASSERT_FALSE(lines.empty());
    Values values;
    // The order of the document matters: an expression can use only names that earlier lines have
    // set.
    for (const std::string& line : lines)
        carry_out(line, values);

    // The dot product of u and v is s.
    const tarnvell::Vector u = vector_named(values, "u"), v = vector_named(values, "v");
    ASSERT_EQ(u.size(), 3);
    EXPECT_TRUE(same_bits_as(u * v, values["s"])) << "u * v";

    // The inverse of A is R, and A x = b solves to x.
    const tarnvell::Vector b = vector_named(values, "b");
    ASSERT_EQ(b.size(), 2);
    // The length of b sets the size of A and R, so both need an entry in the document for each
    // position.
    const tarnvell::Matrix a = matrix_named(values, "A", b.size(), b.size());
    const tarnvell::Matrix inverse = ~a;
    const tarnvell::Matrix documented = matrix_named(values, "R", b.size(), b.size());
    for (int i = 0; i < b.size(); ++i)
        for (int j = 0; j < b.size(); ++j)
            EXPECT_TRUE(same_bits_as(inverse(i, j), documented(i, j))) << "R(" << i << "," << j << ")";
    const tarnvell::Vector x = tarnvell::SystemEq(a, b).SolveSystem();
    const tarnvell::Vector solution = vector_named(values, "x");
    ASSERT_EQ(solution.size(), b.size());
    for (int i = 0; i < b.size(); ++i)
        EXPECT_TRUE(same_bits_as(x[i], solution[i])) << "x[" << i << "]";

#if defined(EXACTNESS_C_INTERFACE)
    // The Cholesky factor of S is L, and S z = r solves to z with it.
    const tarnvell::Vector r = vector_named(values, "r");
    ASSERT_EQ(r.size(), 3);
    const tarnvell::Matrix s = matrix_named(values, "S", r.size(), r.size()),
                           documented_factor = matrix_named(values, "L", r.size(), r.size());
    // The C functions get matrices as flat arrays by columns: entry (i, j) is at i + 3 * j, so
    // S(1,2) is at 7.
    std::vector<double> operand, factor(9), right(3), z(3);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            operand.push_back(s(i, j));
    for (int i = 0; i < 3; ++i)
        right[static_cast<std::size_t>(i)] = r[i];
    // ASSERT, because the solve below reads the factor this call writes.
    ASSERT_EQ(tarnvell_cholesky(1, 3, 3, operand.data(), 0, 1, 3, factor.data(), 0, 1, 3, nullptr),
              TARNVELL_OK);
    ASSERT_EQ(
        tarnvell_cholesky_solve(1, 3, 1, factor.data(), 0, 1, 3, right.data(), 0, 1, 3, z.data(), 0, 1, 3),
        TARNVELL_OK);
    for (int i = 0; i < 3; ++i) {
        // All nine entries are compared, so the document must also give those of L above the
        // diagonal.
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(same_bits_as(factor[static_cast<std::size_t>(i + 3 * j)], documented_factor(i, j)))
                << "L(" << i << "," << j << ")";
        EXPECT_TRUE(same_bits_as(z[static_cast<std::size_t>(i)], values["z[" + std::to_string(i) + "]"]))
            << "z[" << i << "]";
    }

    // The QR factorization of M is QR and tau.
    const tarnvell::Matrix m = matrix_named(values, "M", 3, 2),
                           documented_qr = matrix_named(values, "QR", 3, 2);
    // By columns again, with three rows: M(2,1) is at 2 + 3 * 1 = 5, the last of the six.
    double m_by_columns[6], qr[6], tau[2];
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            m_by_columns[i + 3 * j] = m(i, j);
    ASSERT_EQ(tarnvell_qr(1, 3, 2, m_by_columns, 0, 1, 3, qr, 0, 1, 3, tau, 0), TARNVELL_OK);
    for (int j = 0; j < 2; ++j) {
        EXPECT_TRUE(same_bits_as(tau[j], values["tau[" + std::to_string(j) + "]"])) << "tau[" << j << "]";
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(same_bits_as(qr[i + 3 * j], documented_qr(i, j))) << "QR(" << i << "," << j << ")";
    }
#endif
}

} // namespace
