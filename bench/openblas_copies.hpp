// The OpenBLAS peers: the copy the program links, which runs the kernel that the
// environment selects (OPENBLAS_CORETYPE), and a second copy of the same library
// loaded into a link namespace of its own after this process has dropped
// OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE from its environment, so that it picks
// the kernel for this CPU itself. Only the benchmark process changes its
// environment; the tests never load OpenBLAS.
#ifndef TARNVELL_BENCH_OPENBLAS_COPIES_HPP
#define TARNVELL_BENCH_OPENBLAS_COPIES_HPP

#include <cblas.h>
#if defined(TARNVELL_BENCH_LAPACKE)
#include <lapacke.h>
#endif

#include <string>
#include <vector>

namespace bench {

struct OpenBlas {
    std::string implementation; // the cases' implementation name
    decltype(&cblas_dgemm) dgemm;
    decltype(&cblas_dgemv) dgemv;
    decltype(&cblas_ddot) ddot;
#if defined(TARNVELL_BENCH_LAPACKE)
    decltype(&LAPACKE_dgetrf) dgetrf;
    decltype(&LAPACKE_dgetri) dgetri;
    decltype(&LAPACKE_dgesv) dgesv;
    decltype(&LAPACKE_dgeqrf) dgeqrf;
    decltype(&LAPACKE_dgels) dgels;
#endif
};

// "openblas" (linked) and, where the second copy loads, "openblas-own", each on
// one thread; loaded once, and each one's kernel printed when it is.
const std::vector<OpenBlas>& openblas_copies();

} // namespace bench

#endif
