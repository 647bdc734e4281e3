/* Allocation failure at every point of every operation: run with the first, second,
   ... allocation failing until it completes, each call must report
   TARNVELL_OUT_OF_MEMORY and release everything it allocated; the call that
   completes gives the bits of a call without failure. Small operations read and
   write the caller's arrays in place and allocate nothing; above the small sizes
   of every configuration an operation allocates its working storage. */
#include <tarnvell/tarnvell.h>

#include <stdlib.h>

#include "allocation_control.h"
#include "checks.h"

/* Order of the operations that must work in the caller's arrays alone. multiply pairs 5 x 6 with 6
   x 5, so it reads 30 values of a and 30 of b. */
#define N 5
/* Order of the entries marked blocked, which must allocate. It also sizes want and got: the
   largest result in the table is an inverse or a factor of 72 * 72 = 5184 values. */
#define LARGE_N 72
#define COUNT 3

/* Operands for every call: room for COUNT systems of order LARGE_N with two right
   sides, the values making every square part invertible. */
static double a[COUNT * LARGE_N * LARGE_N];
static double b[COUNT * LARGE_N * 2];
/* Symmetric positive definite operands of order N and LARGE_N, by columns. */
static double spd[N * N], spd_large[LARGE_N * LARGE_N];

static tarnvell_status multiply(double* r) { return tarnvell_multiply(N, N + 1, a, N + 1, N, b, r); }
static tarnvell_status multiply_large(double* r)
{
    return tarnvell_multiply(LARGE_N, LARGE_N, a, LARGE_N, 2, b, r);
}
static tarnvell_status multiply_vector(double* r)
{
    return tarnvell_multiply_vector(N, N + 1, a, N + 1, b, r);
}
static tarnvell_status inverse(double* r) { return tarnvell_inverse(N, N, a, r); }
static tarnvell_status inverse_large(double* r) { return tarnvell_inverse(LARGE_N, LARGE_N, a, r); }
static tarnvell_status solve(double* r) { return tarnvell_solve(N, N, a, N, 1, b, r); }
static tarnvell_status solve_two(double* r) { return tarnvell_solve(N, N, a, N, 2, b, r); }
static tarnvell_status solve_large(double* r)
{
    return tarnvell_solve(LARGE_N, LARGE_N, a, LARGE_N, 1, b, r);
}
static tarnvell_status dot(double* r) { return tarnvell_dot(N, a, N, b, r); }
static tarnvell_status norm(double* r) { return tarnvell_norm(N, a, r); }
static tarnvell_status cosine(double* r) { return tarnvell_cosine(N, a, N, b, r); }
static tarnvell_status inverse_many(double* r) { return tarnvell_inverse_many(COUNT, N, a, r); }
static tarnvell_status solve_many(double* r) { return tarnvell_solve_many(COUNT, N, a, 1, b, r); }
static tarnvell_status solve_many_two(double* r) { return tarnvell_solve_many(COUNT, N, a, 2, b, r); }
static tarnvell_status cholesky(double* r)
{
    return tarnvell_cholesky(1, N, N, spd, 0, 1, N, r, 0, 1, N, NULL);
}
static tarnvell_status cholesky_rows(double* r)
{
    /* The strides of the result are swapped, N from row to row and 1 from column to column: the
       factor is written by rows while spd is still read by columns. */
    return tarnvell_cholesky(1, N, N, spd, 0, 1, N, r, 0, N, 1, NULL);
}
static tarnvell_status cholesky_large(double* r)
{
    return tarnvell_cholesky(1, LARGE_N, LARGE_N, spd_large, 0, 1, LARGE_N, r, 0, 1, LARGE_N, NULL);
}
static tarnvell_status cholesky_large_rows(double* r)
{
    return tarnvell_cholesky(1, LARGE_N, LARGE_N, spd_large, 0, 1, LARGE_N, r, 0, LARGE_N, 1, NULL);
}
static tarnvell_status cholesky_solve(double* r)
{
    /* Runs at the large order with two right sides, yet its table entry expects no allocation. The
       size alone does not decide whether an operation allocates. */
    return tarnvell_cholesky_solve(1, LARGE_N, 2, spd_large, 0, 1, LARGE_N, b, 0, 1, LARGE_N, r, 0, 1,
                                   LARGE_N);
}

int main(void)
{
    static const struct {
        const char* name;
        tarnvell_status (*call)(double* result);
        int result_size;
        /* Compared for equality with (failing > 1), so it has to be exactly 0 or 1, not just any
           nonzero value. */
        int allocates;
    } operations[] = {
        {"multiply", multiply, N * N, 0},
        {"multiply, blocked", multiply_large, LARGE_N * 2, 1},
        {"multiply_vector", multiply_vector, N, 0},
        {"inverse", inverse, N * N, 0},
        {"inverse, blocked", inverse_large, LARGE_N * LARGE_N, 1},
        {"solve", solve, N, 0},
        {"solve, two right sides", solve_two, N * 2, 0},
        {"solve, blocked", solve_large, LARGE_N, 1},
        {"dot", dot, 1, 0},
        {"norm", norm, 1, 0},
        {"cosine", cosine, 1, 0},
        {"inverse_many", inverse_many, COUNT * N * N, 0},
        {"solve_many", solve_many, COUNT * N, 0},
        {"solve_many, two right sides", solve_many_two, COUNT * N * 2, 0},
        {"cholesky", cholesky, N * N, 0},
        {"cholesky, row-major", cholesky_rows, N * N, 0},
        {"cholesky, blocked", cholesky_large, LARGE_N * LARGE_N, 1},
        {"cholesky, blocked, row-major", cholesky_large_rows, LARGE_N * LARGE_N, 1},
        {"cholesky_solve", cholesky_solve, LARGE_N * 2, 0},
    };
    static double want[LARGE_N * LARGE_N], got[LARGE_N * LARGE_N];
    size_t i;
    for (i = 0; i < sizeof a / sizeof a[0]; ++i)
        a[i] = (double)(i * 7 % 11) / 8.0 + (i % (LARGE_N + 1) == 0 ? 8.0 : 0.0);
    for (i = 0; i < sizeof b / sizeof b[0]; ++i)
        b[i] = (double)(i * 5 % 13) / 4.0 - 1.0;
    /* The diagonal is 2 * N = 10 and the four other entries of a row are at most 1 each, so the
       diagonal outweighs them whichever triangle is mirrored. For spd_large it is 144 against at
       most 71. */
    for (i = 0; i < sizeof spd / sizeof spd[0]; ++i)
        spd[i] = i % (N + 1) == 0 ? 2.0 * N : 1.0 / (double)(1 + i % 7);
    for (i = 0; i < sizeof spd_large / sizeof spd_large[0]; ++i)
        spd_large[i] = i % (LARGE_N + 1) == 0 ? 2.0 * LARGE_N : 1.0 / (double)(1 + i % 7);
    for (i = 0; i < sizeof operations / sizeof operations[0]; ++i) {
        const int size = operations[i].result_size;
        long long failing;
        /* The reference bits come from a run without a failing allocation, so this call has to
           stay ahead of the loop below. */
        check(operations[i].call(want) == TARNVELL_OK, "%s failed without allocation failure",
              operations[i].name);
        /* An operation with two allocations fails at failing = 1 and 2. At 3 it attempts only 2,
           which is fewer than 3, so it has completed and the loop ends. */
        for (failing = 1;; ++failing) {
            const long long live = live_allocations();
            long long attempted;
            tarnvell_status status;
            fail_allocation_at(failing);
            status = operations[i].call(got);
            /* Has to be read before the next line, because every fail_allocation_at starts a new
               count. That line also switches failing off, so that nothing in the checks is refused
               an allocation. */
            attempted = attempted_allocations();
            fail_allocation_at(0);
            if (attempted < failing) {
                check(status == TARNVELL_OK, "%s: status %d once no allocation failed", operations[i].name,
                      status);
                check_identical(size, got, want, operations[i].name);
                break;
            }
            /* Here the chosen allocation was reached and refused. A call that returned TARNVELL_OK
               all the same would have swallowed the failure, and is reported too. */
            check(status == TARNVELL_OUT_OF_MEMORY, "%s, allocation %lld failing: status %d",
                  operations[i].name, failing, status);
            check(live_allocations() == live, "%s, allocation %lld failing: %lld allocations left",
                  operations[i].name, failing, live_allocations() - live);
        }
        /* The loop leaves failing one above the number of allocations of the completed call: 1
           means none. This catches a small operation that starts to allocate as well as a large
           one that no longer reaches its allocating path. */
        check((failing > 1) == operations[i].allocates, "%s %s", operations[i].name,
              operations[i].allocates ? "allocated nothing" : "allocated");
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
