// The product of two n x n matrices, and the inverse of one, timed inside the
// WebAssembly module, through the C interface on arrays already in the module's
// memory: the package's multiply and inverse without their JavaScript side (the
// checks and the copies in and out). run.mjs loads this module beside the
// package, in the same process.
#include <tarnvell/tarnvell.h>

#include <emscripten/emscripten.h>

#include <chrono>
#include <vector>

namespace {

// Seconds per call of compute(a, b, result) over calls calls, on n x n operands a
// (n added on its diagonal: invertible) and b; -1 if a call fails.
template <class Compute> double seconds_per_call(int n, int calls, Compute compute)
{
    const std::size_t size = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    std::vector<double> a(size), b(size), result(size);
    for (std::size_t k = 0; k < size; ++k) {
        a[k] = static_cast<double>(k % 17) - 8.5;
        b[k] = 1.0 / static_cast<double>(k % 13 + 1);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        a[i + i * static_cast<std::size_t>(n)] += 8.5 * n;
    using clock = std::chrono::steady_clock;
    const clock::time_point start = clock::now();
    for (int call = 0; call < calls; ++call)
        if (compute(a.data(), b.data(), result.data()) != TARNVELL_OK)
            return -1.0;
    return std::chrono::duration<double>(clock::now() - start).count() / calls;
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE double product_seconds_in_module(int n, int calls)
{
    return seconds_per_call(n, calls, [n](const double* a, const double* b, double* result) {
        return tarnvell_multiply(n, n, a, n, n, b, result);
    });
}

extern "C" EMSCRIPTEN_KEEPALIVE double inverse_seconds_in_module(int n, int calls)
{
    return seconds_per_call(n, calls, [n](const double* a, const double*, double* result) {
        return tarnvell_inverse(n, n, a, result);
    });
}
