// AVX2 elimination steps, four doubles per instruction (-mavx2 only). Multiply and
// subtract stay separate instructions, each rounded, never FMA.
#include "kernels/avx2/table.hpp"

#include <immintrin.h>

namespace tarnvell {
namespace kernels {
namespace avx2 {

namespace {

// Rows begin to end - 1 of a group of columns, four rows at a time: each load of f
// serves every column of the group, whose multipliers stay in registers.
template <int group>
void eliminate_rows(const StepColumn* columns, const double* f, std::ptrdiff_t begin, std::ptrdiff_t end)
{
    // Local copies, which the compiler keeps in registers across the stores.
    double* to[std::size_t{group}];
    const double* from[std::size_t{group}];
    __m256d xk[std::size_t{group}];
    for (int c = 0; c < group; ++c) {
        to[c] = columns[c].to;
        from[c] = columns[c].from;
        xk[c] = _mm256_set1_pd(columns[c].xk);
    }
    std::ptrdiff_t i = begin;
    for (; i + 4 <= end; i += 4) {
        const __m256d fi = _mm256_loadu_pd(f + i);
        for (int c = 0; c < group; ++c)
            _mm256_storeu_pd(to[c] + i,
                             _mm256_sub_pd(_mm256_loadu_pd(from[c] + i), _mm256_mul_pd(xk[c], fi)));
    }
    for (; i < end; ++i)
        for (int c = 0; c < group; ++c)
            to[c][i] = from[c][i] - columns[c].xk * f[i];
}

template <int group>
void eliminate_group(const StepColumn* columns, const double* f, std::ptrdiff_t k, std::ptrdiff_t n)
{
    eliminate_rows<group>(columns, f, 0, k);
    eliminate_rows<group>(columns, f, k + 1, n);
}

// Groups of four columns: four multipliers, f and one column's values in flight
// fit the registers with room to spare.
void eliminate_columns(const StepColumn* columns, std::ptrdiff_t count, const double* f, std::ptrdiff_t k,
                       std::ptrdiff_t n)
{
    std::ptrdiff_t c = 0;
    for (; c + 4 <= count; c += 4)
        eliminate_group<4>(columns + c, f, k, n);
    for (; c < count; ++c)
        eliminate_group<1>(columns + c, f, k, n);
}

// Sixteen values of x stay in four registers through all the steps, so each is
// loaded and stored once; then four at a time, then one.
void subtract_rows(double* x, const double* rows, const double* factors, std::ptrdiff_t factor_step,
                   std::ptrdiff_t steps, std::ptrdiff_t count)
{
    std::ptrdiff_t q0 = 0;
    for (; q0 + 16 <= count; q0 += 16) {
        __m256d x0 = _mm256_loadu_pd(x + q0), x1 = _mm256_loadu_pd(x + q0 + 4);
        __m256d x2 = _mm256_loadu_pd(x + q0 + 8), x3 = _mm256_loadu_pd(x + q0 + 12);
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count) {
            const __m256d f = _mm256_broadcast_sd(factors + t * factor_step);
            x0 = _mm256_sub_pd(x0, _mm256_mul_pd(_mm256_loadu_pd(row), f));
            x1 = _mm256_sub_pd(x1, _mm256_mul_pd(_mm256_loadu_pd(row + 4), f));
            x2 = _mm256_sub_pd(x2, _mm256_mul_pd(_mm256_loadu_pd(row + 8), f));
            x3 = _mm256_sub_pd(x3, _mm256_mul_pd(_mm256_loadu_pd(row + 12), f));
        }
        _mm256_storeu_pd(x + q0, x0), _mm256_storeu_pd(x + q0 + 4, x1);
        _mm256_storeu_pd(x + q0 + 8, x2), _mm256_storeu_pd(x + q0 + 12, x3);
    }
    for (; q0 + 4 <= count; q0 += 4) {
        __m256d x0 = _mm256_loadu_pd(x + q0);
        const double* row = rows + q0;
        for (std::ptrdiff_t t = 0; t < steps; ++t, row += count)
            x0 = _mm256_sub_pd(
                x0, _mm256_mul_pd(_mm256_loadu_pd(row), _mm256_broadcast_sd(factors + t * factor_step)));
        _mm256_storeu_pd(x + q0, x0);
    }
    for (std::ptrdiff_t q = q0; q < count; ++q) {
        double v = x[q];
        for (std::ptrdiff_t t = 0; t < steps; ++t)
            v = v - rows[t * count + q] * factors[t * factor_step];
        x[q] = v;
    }
}

} // namespace

EliminationKernels elimination() { return {eliminate_columns, subtract_rows}; }

} // namespace avx2
} // namespace kernels
} // namespace tarnvell
