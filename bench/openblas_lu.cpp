// LAPACK on OpenBLAS, one thread, on each copy of the library: the factorization by
// dgetrf, the solution by dgesv. Both overwrite their operands, so every call
// starts from a fresh copy, as the library's out-of-place calls copy the operand.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"
#include "lapack_system.hpp"
#include "lu_cases.hpp"
#include "openblas_copies.hpp"

namespace bench {

void add_openblas_lu()
{
    for (const OpenBlas& blas : openblas_copies()) {
        const OpenBlas* l = &blas;
        const auto solve = [l](int n) {
            return [l, n] {
                return timed(system(n), [l, n](System& s) {
                    s.lu = s.a;
                    s.x = s.b;
                    l->dgesv(LAPACK_COL_MAJOR, n, 1, s.lu.data(), n, s.pivots.data(), s.x.data(), n);
                    benchmark::ClobberMemory();
                });
            };
        };
        for (int n : lu_sizes()) {
            const std::string shape = std::to_string(n);
            add_case("lu", l->implementation, shape, lu_flops(n), [l, n] {
                return timed(system(n), [l, n](System& s) {
                    s.lu = s.a;
                    l->dgetrf(LAPACK_COL_MAJOR, n, n, s.lu.data(), n, s.pivots.data());
                    benchmark::ClobberMemory();
                });
            });
            add_case("lu-solve", l->implementation, shape, lu_solve_flops(n), solve(n));
        }
        for (int n : lu_small_sizes())
            add_case("lu-solve-small", l->implementation, std::to_string(n), lu_solve_flops(n), solve(n));
    }
}

} // namespace bench
