/*
 * Keeps matrices, vectors and a system for each thread and lends them out by reference, replacing
 * the storage only when the size asked for differs from the last. An OperandCopies object holds no
 * data itself; its destructor drops what is too large to keep. Its references must therefore not
 * be used after it, and two such objects alive in one thread would share the same slots.
 */
#include "operand_copies.hpp"

namespace tarnvell_python {

namespace {

struct Kept {
    tarnvell::Matrix matrices[2] = {tarnvell::Matrix(0, 0), tarnvell::Matrix(0, 0)};
    tarnvell::Vector vectors[2] = {tarnvell::Vector(0), tarnvell::Vector(0)};
    tarnvell::SystemEq system{tarnvell::Matrix(0, 0), tarnvell::Vector(0)};
};

thread_local Kept kept;

std::size_t bytes(const tarnvell::Matrix& m)
{
    // Widened before multiplying, since rows times columns can exceed int.
    return static_cast<std::size_t>(m.rows()) * static_cast<std::size_t>(m.cols()) * sizeof(double);
}

std::size_t bytes(const tarnvell::Vector& v) { return static_cast<std::size_t>(v.size()) * sizeof(double); }

void reshape(tarnvell::Matrix& m, int rows, int cols)
{
    if (m.rows() != rows || m.cols() != cols) {
        m = tarnvell::Matrix(0, 0); // the old storage goes before the new is made
        m = tarnvell::Matrix(rows, cols);
    }
}

void resize(tarnvell::Vector& v, int n)
{
    if (v.size() != n) {
        v = tarnvell::Vector(0);
        v = tarnvell::Vector(n);
    }
}

} // namespace

OperandCopies::~OperandCopies()
{
    // The limit itself is kept: 1024 x 1024 doubles are exactly 8 MiB and stay, 1025 x 1025 are
    // freed.
    for (tarnvell::Matrix& m : kept.matrices)
        if (bytes(m) > kept_bytes)
            m = tarnvell::Matrix(0, 0);
    for (tarnvell::Vector& v : kept.vectors)
        if (bytes(v) > kept_bytes)
            v = tarnvell::Vector(0);
    // The right side, n elements against n x n, goes with its matrix and needs no test of its own.
    if (bytes(kept.system.coefficients) > kept_bytes) {
        kept.system.coefficients = tarnvell::Matrix(0, 0);
        kept.system.rightSide = tarnvell::Vector(0);
    }
}

tarnvell::Matrix& OperandCopies::matrix(int slot, int rows, int cols)
{
    tarnvell::Matrix& m = kept.matrices[slot];
    reshape(m, rows, cols);
    return m;
}

tarnvell::Vector& OperandCopies::vector(int slot, int n)
{
    tarnvell::Vector& v = kept.vectors[slot];
    resize(v, n);
    return v;
}

tarnvell::SystemEq& OperandCopies::system(int n)
{
    reshape(kept.system.coefficients, n, n);
    resize(kept.system.rightSide, n);
    return kept.system;
}

} // namespace tarnvell_python
