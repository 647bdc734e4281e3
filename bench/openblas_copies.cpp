/*
 * Builds, on first use, the table of BLAS and LAPACK function pointers that the benchmarks call
 * through. The linked copy's entry comes first; the second is filled symbol by symbol from
 * libraries opened at run time, and is left out if a library or a symbol is missing, so the
 * benchmarks then run on the linked copy alone.
 */
#include "openblas_copies.hpp"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

// F is deduced from the field passed in, so the cast takes that field's type; a missing symbol
// leaves it null for the caller to check.
template <class F> void resolve(void* library, const char* name, F& out)
{
    out = reinterpret_cast<F>(dlsym(library, name));
    if (out == nullptr)
        std::fprintf(stderr, "openblas-own: %s not found\n", name);
}

OpenBlas linked()
{
    openblas_set_num_threads(1);
    std::printf("openblas: OpenBLAS as linked, kernel %s\n", openblas_get_corename());
#if defined(TARNVELL_BENCH_LAPACKE)
    // Filled by position, so the order must follow the fields of OpenBlas.
    return {"openblas",     cblas_dgemm,   cblas_dgemv,    cblas_ddot,   LAPACKE_dgetrf,
            LAPACKE_dgetri, LAPACKE_dgesv, LAPACKE_dgeqrf, LAPACKE_dgels};
#else
    return {"openblas", cblas_dgemm, cblas_dgemv, cblas_ddot};
#endif
}

// The second copy, in a new link namespace, so that it keeps its own state (the
// kernel it chose) beside the linked one's; false when it does not load.
bool own_choice(OpenBlas& out)
{
    // The environment must be set before dlmopen, because OpenBLAS reads it while loading. The
    // thread count goes through it too, as the call in linked() reaches only the linked copy.
    unsetenv("OPENBLAS_CORETYPE");
    unsetenv("OPENBLAS_L2_SIZE");
    setenv("OPENBLAS_NUM_THREADS", "1", 1);
    void* blas = dlmopen(LM_ID_NEWLM, "libopenblas.so.0", RTLD_NOW | RTLD_LOCAL);
    if (blas == nullptr) {
        std::fprintf(stderr, "openblas-own: %s\n", dlerror());
        return false;
    }
    const char* (*corename)() = nullptr;
    resolve(blas, "openblas_get_corename", corename);
    out.implementation = "openblas-own";
    resolve(blas, "cblas_dgemm", out.dgemm);
    resolve(blas, "cblas_dgemv", out.dgemv);
    resolve(blas, "cblas_ddot", out.ddot);
#if defined(TARNVELL_BENCH_LAPACKE)
    // LAPACKE into the same namespace, so its LAPACK runs on this copy.
    Lmid_t space = 0;
    // A second LM_ID_NEWLM here would open yet another namespace, so the id is asked of the
    // handle.
    void* lapacke = dlinfo(blas, RTLD_DI_LMID, &space) == 0
                        ? dlmopen(space, "liblapacke.so.3", RTLD_NOW | RTLD_LOCAL)
                        : nullptr;
    if (lapacke == nullptr) {
        std::fprintf(stderr, "openblas-own: %s\n", dlerror());
        return false;
    }
    resolve(lapacke, "LAPACKE_dgetrf", out.dgetrf);
    resolve(lapacke, "LAPACKE_dgetri", out.dgetri);
    resolve(lapacke, "LAPACKE_dgesv", out.dgesv);
    resolve(lapacke, "LAPACKE_dgeqrf", out.dgeqrf);
    resolve(lapacke, "LAPACKE_dgels", out.dgels);
#endif
    // Checked only after all the lookups, so that each missing name is printed.
    if (corename == nullptr || !out.dgemm || !out.dgemv || !out.ddot)
        return false;
#if defined(TARNVELL_BENCH_LAPACKE)
    if (!out.dgetrf || !out.dgetri || !out.dgesv || !out.dgeqrf || !out.dgels)
        return false;
#endif
    std::printf("openblas-own: OpenBLAS choosing for itself, kernel %s\n", corename());
    return true;
}

} // namespace

const std::vector<OpenBlas>& openblas_copies()
{
    // Never changed once built, so callers may keep pointers to its elements, as the timed lambdas
    // do.
    static const std::vector<OpenBlas> copies = [] {
        std::vector<OpenBlas> out{linked()};
        OpenBlas own{};
        if (own_choice(own))
            out.push_back(own);
        return out;
    }();
    return copies;
}

} // namespace bench
