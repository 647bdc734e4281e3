// The passes of Householder reflectors over strips of columns, which the QR
// factorization and the products by Q and Q^T are made of; one variant per
// instruction set. A strip holds `width` columns (the variant's) row after row:
// element (i, c) at strip[i * width + c]. The columns are independent: each
// receives its operations in the order of the scalar loops below, only columns are
// computed at once.
#ifndef TARNVELL_SRC_KERNELS_HOUSEHOLDER_HPP
#define TARNVELL_SRC_KERNELS_HOUSEHOLDER_HPP

#include <cstddef>

namespace tarnvell {
namespace kernels {

// Reflector k's vector: v(i) = v[i * stride] for i > k; its 1 at row k is implicit.
struct Reflector {
    const double* v;
    std::ptrdiff_t stride;
    std::ptrdiff_t k;
};

// The widest strip of any variant.
constexpr std::ptrdiff_t max_strip_width = 32;

// Each kernel computes the strip's columns from first to width - 1, first being a
// multiple of lane; w[c] is read and written for those columns only.
struct HouseholderKernels {
    std::ptrdiff_t width = 0;
    std::ptrdiff_t lane = 0;
    // For each column c: w[c] = s(k, c); w[c] = v(i) * s(i, c) + w[c] for i
    // ascending from k + 1 to rows - 1.
    void (*dot)(const double* strip, std::ptrdiff_t rows, const Reflector& r, std::ptrdiff_t first,
                double* w) = nullptr;
    // For each column c, with w[c] the dot of r on it: f = tau * w[c];
    // s(k, c) = s(k, c) - f; s(i, c) = s(i, c) - v(i) * f for i > k. Then, when next
    // is not null (next->k < rows), w[c] = the dot of next on the column just
    // updated, in the same pass over the rows.
    void (*reflect)(double* strip, std::ptrdiff_t rows, const Reflector& r, double tau, const Reflector* next,
                    std::ptrdiff_t first, double* w) = nullptr;
    // reflect of r then reflect of second (with the dots of second that the first
    // takes), then next's dots as in reflect; the strip is stored once, after the
    // second: the first's results are computed again in the second's pass, with the
    // same bits, instead of being stored and loaded.
    void (*reflect_two)(double* strip, std::ptrdiff_t rows, const Reflector& r, double tau,
                        const Reflector& second, double second_tau, const Reflector* next,
                        std::ptrdiff_t first, double* w) = nullptr;
};

} // namespace kernels
} // namespace tarnvell

#endif
