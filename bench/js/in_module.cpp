// The product of two n x n matrices timed inside the WebAssembly module, through
// the C interface on arrays already in the module's memory: the package's multiply
// without its JavaScript side (the checks and the copies in and out). run.mjs loads
// this module beside the package, in the same process.
#include <tarnvell/tarnvell.h>

#include <emscripten/emscripten.h>

#include <chrono>
#include <vector>

extern "C" EMSCRIPTEN_KEEPALIVE double product_seconds_in_module(int n, int calls)
{
    const std::size_t size = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    std::vector<double> a(size), b(size), result(size);
    for (std::size_t k = 0; k < size; ++k) {
        a[k] = static_cast<double>(k % 17) - 8.5;
        b[k] = 1.0 / static_cast<double>(k % 13 + 1);
    }
    using clock = std::chrono::steady_clock;
    const clock::time_point start = clock::now();
    for (int call = 0; call < calls; ++call)
        if (tarnvell_multiply(n, n, a.data(), n, n, b.data(), result.data()) != TARNVELL_OK)
            return -1.0;
    return std::chrono::duration<double>(clock::now() - start).count() / calls;
}
