// failure_forms_client FORM: one failure form of the library as a program sees it
// whose catch (...), destructors and exit handler show on standard output, each
// as "|what happened". FORM is exit-vector, exit-matrix, continue or throw.
#include <tarnvell/tarnvell.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>

namespace {

using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::Vector;

// Allocations not yet released, through the global allocator the library shares.
long live_allocations = 0;

struct Visible {
    const char* name;
    ~Visible() { std::printf("|%s destructor ran", name); }
};
Visible static_object{"static"};

Matrix counting(int rows, int cols)
{
    Matrix m(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m(i, j) = 1 + cols * i + j;
    return m;
}

// Runs a call that throws and shows what the caller catches, whether the
// operands changed and whether anything the call built is left allocated.
template <class Call> void thrown(const char* what, Matrix& operand, Call call)
{
    const Matrix before(operand);
    const long allocations = live_allocations;
    try {
        call();
        std::printf("|%s returned", what);
    } catch (const char* message) {
        std::printf("|%s: caught \"%s\"", what, message);
    }
    std::printf(operand == before ? ", operand unchanged" : ", operand changed");
    std::printf(live_allocations == allocations ? ", nothing leaked" : ", %ld leaked",
                live_allocations - allocations);
}

void run(const char* form)
{
    Visible local{"local"};
    std::printf("before");
    if (std::strcmp(form, "exit-vector") == 0)
        static_cast<void>(Vector(2) + Vector(3));
    else if (std::strcmp(form, "exit-matrix") == 0)
        static_cast<void>(Matrix(2, 2) - Matrix(2, 3));
    else if (std::strcmp(form, "continue") == 0) {
        Vector v(2);
        v[0] = v[1] = 1;
        std::cout << '|' << (counting(2, 3) * v)[1];
    } else if (std::strcmp(form, "throw") == 0) {
        Matrix a = counting(2, 3);
        thrown("product", a, [&] { static_cast<void>(a * Matrix(2, 2)); });
        // Rows 1 2 3, 2 4 6, 1 1 1: the pivot is exactly zero at the last step, after
        // the inversion has built its working matrices.
        Matrix singular = counting(3, 3);
        for (int j = 0; j < 3; ++j) {
            singular(1, j) = 2 * singular(0, j);
            singular(2, j) = 1;
        }
        thrown("inverse", singular, [&] { static_cast<void>(~singular); });
        SystemEq system(singular, Vector(3));
        thrown("solution", singular, [&] { static_cast<void>(system.SolveSystem()); });
    }
}

} // namespace

void* operator new(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    ++live_allocations;
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept
{
    if (p) {
        --live_allocations;
        std::free(p);
    }
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::atexit([] { std::printf("|exit handler ran"); });
    try {
        run(argv[1]);
    } catch (...) {
        std::printf("|caught (...)");
    }
    std::printf("|after");
    return 0;
}
