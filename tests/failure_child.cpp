// Runs one operation that reports a size error, after leaving text unflushed in
// standard output and in a fully buffered C stream.
//
// usage: failure_child <operation> <synced|unsynced> <file for the C stream>
// "unsynced" gives std::cout a buffer of its own (sync_with_stdio(false)) that
// writing to std::cerr does not flush (no tie).
// Operations that continue write their result to standard output and return 0.
#include <tarnvell/tarnvell.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <limits>

namespace {

using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;

// Shows when ending the process ran exit handlers or static destructors.
struct Farewell {
    ~Farewell() { std::fputs("|static destructor ran", stdout); }
} farewell;

void exit_handler() { std::fputs("|exit handler ran", stdout); }

Matrix counting(int rows, int cols)
{
    Matrix m(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m(i, j) = 1 + cols * i + j;
    return m;
}

void show(const Vector& v) { std::cout << std::setprecision(std::numeric_limits<double>::max_digits10) << v; }

// The matrix's last column is NaN, so using it would show in the product.
void product_with_shorter_vector()
{
    Matrix a = counting(2, 3);
    a(0, 2) = a(1, 2) = std::numeric_limits<double>::quiet_NaN();
    Vector v(2);
    v[0] = 1;
    v[1] = 1;
    show(a * v);
}

void product_with_longer_vector()
{
    Vector v(4);
    v[0] = v[1] = v[2] = 1;
    v[3] = std::numeric_limits<double>::quiet_NaN();
    show(counting(2, 3) * v);
}

void solve_with_shorter_right_side()
{
    Matrix a(2, 2);
    a(0, 0) = 2;
    a(0, 1) = 1;
    a(1, 0) = 1;
    a(1, 1) = 4;
    Vector b(1);
    b[0] = 7;
    show(SystemEq(a, b).SolveSystem());
}

bool run(const char* operation)
{
    struct Entry {
        const char* name;
        void (*run)();
    };
    static const Entry entries[] = {
        {"vector-sum", [] { Vector(2) + Vector(3); }},
        {"vector-difference", [] { Vector(3) - Vector(2); }},
        {"vector-sum-empty", [] { Vector(0) + Vector(1); }},
        {"matrix-sum-columns", [] { counting(2, 2) + counting(2, 3); }},
        {"matrix-sum-rows", [] { counting(2, 2) + counting(3, 2); }},
        {"matrix-sum-both", [] { counting(2, 2) + counting(3, 3); }},
        {"matrix-difference-columns", [] { counting(2, 2) - counting(2, 3); }},
        {"matrix-difference-rows", [] { counting(2, 2) - counting(3, 2); }},
        {"matrix-difference-both", [] { counting(2, 2) - counting(3, 3); }},
        {"matrix-sum-transposed-empty", [] { Matrix(0, 3) + Matrix(3, 0); }},
        {"product-longer-vector", product_with_longer_vector},
        {"product-shorter-vector", product_with_shorter_vector},
        {"solve-shorter-right-side", solve_with_shorter_right_side},
    };
    for (const Entry& e : entries)
        if (std::strcmp(e.name, operation) == 0) {
            e.run();
            return true;
        }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 3;
    const bool synced = std::strcmp(argv[2], "synced") == 0;
    std::ios::sync_with_stdio(synced);
    if (!synced)
        std::cerr.tie(nullptr);
    std::atexit(exit_handler);
    std::FILE* stream = std::fopen(argv[3], "w");
    if (stream == nullptr || std::setvbuf(stream, nullptr, _IOFBF, 1 << 16) != 0)
        return 3;
    std::fputs("C stream text", stream);

    std::cout << "cout text|";
    if (synced)
        std::printf("printf text|");
    if (!run(argv[1]))
        return 3;
    std::cout << "|returned";
    return 0;
}
