// LAPACK on OpenBLAS, one thread: dpotrf on a fresh copy of the matrix each call
// (it factors in place; an n^2 copy against n^3 / 3 work), dpotrs from a factor
// made beforehand on a fresh copy of the right side.
#include <lapacke.h>

#include <benchmark/benchmark.h>

#include <memory>

#include "cholesky_cases.hpp"
#include "harness.hpp"
#include "implementations.hpp"

namespace bench {

void add_openblas_cholesky()
{
    for (int n : cholesky_sizes()) {
        const std::string shape = std::to_string(n);
        add_case("cholesky", "openblas", shape, cholesky_flops(n), [n] {
            return timed(std::make_shared<CholeskyOperands>(cholesky_operands(n)), [n](CholeskyOperands& s) {
                s.l = s.a;
                LAPACKE_dpotrf(LAPACK_COL_MAJOR, 'L', n, s.l.data(), n);
                benchmark::ClobberMemory();
            });
        });
        add_case("cholesky-solve", "openblas", shape, cholesky_solve_flops(n), [n] {
            auto operands = std::make_shared<CholeskyOperands>(cholesky_operands(n));
            operands->l = operands->a;
            LAPACKE_dpotrf(LAPACK_COL_MAJOR, 'L', n, operands->l.data(), n);
            return timed(operands, [n](CholeskyOperands& s) {
                s.x = s.b;
                LAPACKE_dpotrs(LAPACK_COL_MAJOR, 'L', n, 1, s.l.data(), n, s.x.data(), n);
                benchmark::ClobberMemory();
            });
        });
    }
}

} // namespace bench
