// An outside program, built only through an installed or included Tarnvell: it
// uses a handful of operations with exactly known results and the thrown messages.
// usage: app <expected version>; exit status 0 when everything holds.
#include <tarnvell/tarnvell.hpp>

#include <iostream>
#include <sstream>
#include <string>

namespace {

int failures = 0;

void check(bool holds, const char* what)
{
    if (!holds) {
        std::cerr << "FAILED: " << what << "\n";
        ++failures;
    }
}

// The text thrown by the operation, or "" when it throws nothing.
template <typename Operation> std::string thrown_by(Operation operation)
{
    try {
        operation();
    } catch (const char* message) {
        return message;
    }
    return "";
}

void inverse_of_rectangle() { ~Matrix(2, 3); }
void inverse_of_zero() { ~Matrix(2, 2); }
void product_mismatch() { Matrix(2, 3) * Matrix(2, 3); }

} // namespace

int main(int argc, char** argv)
{
    std::ostringstream version;
    version << TARNVELL_VERSION_MAJOR << '.' << TARNVELL_VERSION_MINOR << '.' << TARNVELL_VERSION_PATCH;
    check(argc == 2 && version.str() == argv[1], "the version macros give the expected version");

    tarnvell::Vector v(2);
    v[0] = 3;
    v[1] = 4;
    check(v.norma() == 5.0, "norma of (3, 4) is 5");
    Vector w = v + v;
    check(w[0] == 6.0 && w[1] == 8.0, "sum");
    check(v * w == 50.0, "dot product");
    check((w * 0.5) == v, "scaling in place, then comparison");

    // Gauss-Jordan on this matrix rounds nowhere: the results are exact.
    Matrix a(2, 2);
    a(0, 0) = 2;
    a(0, 1) = 1;
    a(1, 1) = 4;
    const Matrix inverse = ~a;
    check(inverse(0, 0) == 0.5 && inverse(0, 1) == -0.125 && inverse(1, 0) == 0.0 && inverse(1, 1) == 0.25,
          "inverse");
    Matrix identity(2, 2);
    identity(0, 0) = 1;
    identity(1, 1) = 1;
    check(a * inverse == identity, "A times its inverse is the identity");

    Vector b(2);
    b[0] = 5;
    b[1] = 8;
    std::ostringstream solution;
    solution << SystemEq(a, b).SolveSystem();
    check(solution.str() == "1.5\n2\n", "SolveSystem and the text form of its solution");

    check(thrown_by(inverse_of_rectangle) == "The inversion of the rectangle matrix", "rectangle message");
    check(thrown_by(inverse_of_zero) == "Division the line by zero", "zero pivot message");
    check(thrown_by(product_mismatch) ==
              "\nThe number of column of first matrix <> the number of rows the second matrix\n",
          "product mismatch message");

    if (failures == 0)
        std::cout << "consumer of Tarnvell " << version.str() << ": all checks hold\n";
    return failures == 0 ? 0 : 1;
}
