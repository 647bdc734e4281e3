// The benchmarked shapes and their operands; every implementation builds its own
// copy of the same values.
#ifndef TARNVELL_BENCH_CASES_HPP
#define TARNVELL_BENCH_CASES_HPP

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// C (m x n) = A (m x k) * B (k x n).
struct ProductShape {
    std::string label;
    int m, k, n;
    double flops() const { return 2.0 * m * k * n; }
};

inline std::vector<ProductShape> product_shapes()
{
    return {{"64", 64, 64, 64},
            {"256", 256, 256, 256},
            {"512", 512, 512, 512},
            {"1024", 1024, 1024, 1024},
            {"2048", 2048, 2048, 2048},
            {"tall-skinny 4096x64x64", 4096, 64, 64},
            {"skinny-tall 64x4096x64", 64, 4096, 64}};
}

// The products also timed with cold operands (harness.hpp).
inline bool timed_cold(const ProductShape& s) { return s.label == "1024" || s.label == "2048"; }

inline std::vector<int> matrix_vector_sizes() { return {256, 2048, 4096, 8192}; }

constexpr int dot_size = 1000000;

// The element-wise vector operations, from a few values to a cache's worth.
inline std::vector<int> vector_sizes() { return {13, 100, 1000, 10000}; }

// Inversion and solving: n x n, with an n-vector right side.
inline std::vector<int> inverse_sizes() { return {64, 256, 512, 1024, 2048}; }
// Nominal operation counts: an inverse costs 2 n^3, an LU solve 2/3 n^3.
inline double inverse_flops(int n) { return 2.0 * n * n * n; }
inline double solve_flops(int n) { return 2.0 / 3.0 * n * n * n; }

// QR factorization and least squares: n x n, one right side for least squares;
// both cost 2n^2 (m - n / 3) = 4/3 n^3 (least squares' Q^T b and substitution are
// of order n^2).
inline std::vector<int> qr_sizes() { return {1024, 2048}; }
inline double qr_flops(int n) { return 4.0 / 3.0 * n * n * n; }

// count values in [-1, 1), the same sequence for the same seed (splitmix64).
inline std::vector<double> values(std::size_t count, std::uint64_t seed)
{
    std::vector<double> out(count);
    std::uint64_t state = seed;
    for (double& x : out) {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        z ^= z >> 31;
        x = static_cast<double>(z >> 11) * 0x1p-52 - 1.0;
    }
    return out;
}

// Seeds of the operands: A, B (or the vector) of every case.
constexpr std::uint64_t seed_a = 1, seed_b = 2;

// The operands of each operation, in an implementation's own types.
template <class Matrix> struct ProductOperands {
    Matrix a, b;
};
template <class Matrix, class Vector> struct MatrixVectorOperands {
    Matrix a;
    Vector v;
};
template <class Vector> struct DotOperands {
    Vector a, b;
};

} // namespace bench

#endif
