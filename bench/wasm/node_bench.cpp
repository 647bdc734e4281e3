// Speed of the WebAssembly build, driven from Node by run.js: seconds per product
// and per inverse of n x n matrices through the public interface and, in the SIMD
// build, the rate of the 128-bit exact limit. Google Benchmark has no Emscripten
// build here, so the cases time themselves with the steady clock, repeating a call
// until a case has run for at least min_seconds.
#include <tarnvell/tarnvell.hpp>

#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace {

using tarnvell::Matrix;

constexpr double min_seconds = 0.3;

// Values in [-1, 1) from a linear congruential generator, plus n on the diagonal
// so that the inverse is well conditioned.
Matrix operand(int n, std::uint64_t seed)
{
    Matrix m(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            m(i, j) = static_cast<double>(seed >> 11) * 0x1p-52 - 1.0 + (i == j ? n : 0);
        }
    return m;
}

double checksum = 0; // read by run.js, so the results are not optimised away

template <class Call> double seconds_per_call(Call call)
{
    using clock = std::chrono::steady_clock;
    const clock::time_point start = clock::now();
    long calls = 0;
    double elapsed = 0;
    do {
        call();
        ++calls;
        elapsed = std::chrono::duration<double>(clock::now() - start).count();
    } while (elapsed < min_seconds);
    return elapsed / static_cast<double>(calls);
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE double product_seconds(int n)
{
    const Matrix a = operand(n, 1), b = operand(n, 2);
    return seconds_per_call([&] { checksum += (a * b)(n - 1, n - 1); });
}

EMSCRIPTEN_KEEPALIVE double inverse_seconds(int n)
{
    const Matrix a = operand(n, 3);
    return seconds_per_call([&] { checksum += (~a)(0, 0); });
}

EMSCRIPTEN_KEEPALIVE double result_checksum() { return checksum; }

#if defined(__wasm_simd128__)
// The 128-bit exact limit: six chains of f64x2 multiplies and six of f64x2 adds,
// all independent, so the engine's vector units, not latency, set the pace. Each
// pass is 24 operations on doubles. Returns operations per second.
EMSCRIPTEN_KEEPALIVE double limit_flops_per_second(double factor, double term)
{
    constexpr long passes = 1 << 22;
    const v128_t m = wasm_f64x2_splat(factor), c = wasm_f64x2_splat(term);
    v128_t p0 = m, p1 = m, p2 = m, p3 = m, p4 = m, p5 = m;
    v128_t s0 = c, s1 = c, s2 = c, s3 = c, s4 = c, s5 = c;
    const double seconds = seconds_per_call([&] {
        for (long i = 0; i < passes; ++i) {
            p0 = wasm_f64x2_mul(p0, m), p1 = wasm_f64x2_mul(p1, m), p2 = wasm_f64x2_mul(p2, m);
            p3 = wasm_f64x2_mul(p3, m), p4 = wasm_f64x2_mul(p4, m), p5 = wasm_f64x2_mul(p5, m);
            s0 = wasm_f64x2_add(s0, c), s1 = wasm_f64x2_add(s1, c), s2 = wasm_f64x2_add(s2, c);
            s3 = wasm_f64x2_add(s3, c), s4 = wasm_f64x2_add(s4, c), s5 = wasm_f64x2_add(s5, c);
        }
    });
    const v128_t all = wasm_f64x2_add(wasm_f64x2_add(wasm_f64x2_add(p0, p1), wasm_f64x2_add(p2, p3)),
                                      wasm_f64x2_add(wasm_f64x2_add(p4, p5), wasm_f64x2_add(s0, s5)));
    checksum += wasm_f64x2_extract_lane(all, 0) + wasm_f64x2_extract_lane(wasm_f64x2_add(s1, s2), 1) +
                wasm_f64x2_extract_lane(wasm_f64x2_add(s3, s4), 0);
    return 24.0 * passes / seconds;
}
#endif
}
