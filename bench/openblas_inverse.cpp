// LAPACK on OpenBLAS, one thread, on each copy of the library: the inverse by
// dgetrf + dgetri, the solution by dgesv. Both overwrite their operands, so every
// call starts from a fresh copy (an n^2 copy against n^3 work).
#include <benchmark/benchmark.h>

#include <memory>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "lapack_system.hpp"
#include "openblas_copies.hpp"

namespace bench {

void add_openblas_inverse()
{
    for (const OpenBlas& blas : openblas_copies()) {
        const OpenBlas* l = &blas;
        for (int n : inverse_sizes()) {
            const std::string shape = std::to_string(n);
            add_case("inverse", l->implementation, shape, inverse_flops(n), [l, n] {
                return timed(system(n), [l, n](System& s) {
                    s.lu = s.a;
                    l->dgetrf(LAPACK_COL_MAJOR, n, n, s.lu.data(), n, s.pivots.data());
                    l->dgetri(LAPACK_COL_MAJOR, n, s.lu.data(), n, s.pivots.data());
                    benchmark::ClobberMemory();
                });
            });
            add_case("solve", l->implementation, shape, solve_flops(n), [l, n] {
                return timed(system(n), [l, n](System& s) {
                    s.lu = s.a;
                    s.x = s.b;
                    l->dgesv(LAPACK_COL_MAJOR, n, 1, s.lu.data(), n, s.pivots.data(), s.x.data(), n);
                    benchmark::ClobberMemory();
                });
            });
        }
    }
}

} // namespace bench
