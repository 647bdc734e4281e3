/* The QR functions of the C interface driven from C: a batch of strided,
   row-major matrices with steps against each matrix alone by columns, the
   factorization in place, the statuses with the failed index, and the residuals
   left out. The bits themselves are checked against the literal order in the C++
   tests (qr_test). */
#include <tarnvell/tarnvell.h>

#include <stddef.h>
#include <string.h>

#include "checks.h"

/* The sizes all differ, so a mixed-up dimension or stride reaches a different element. M > N makes
   each system overdetermined, with residuals to compare. */
enum { COUNT = 3, M = 7, N = 4, K = 2, GAP = 5 };

/* Element (i, j) of matrix t of a batch: by columns, or by rows with GAP unused
   doubles after each matrix. */
static ptrdiff_t by_columns(int t, int i, int j) { return (ptrdiff_t)t * M * N + i + (ptrdiff_t)j * M; }
/* Element (2, 3) of matrix 1 in a batch of 7 x 4 matrices is at 1 * 33 + 2 * 4 + 3 = 44. */
static ptrdiff_t by_rows(int rows, int cols, int t, int i, int j)
{
    return (ptrdiff_t)t * (rows * cols + GAP) + (ptrdiff_t)i * cols + j;
}

static double a_columns[COUNT * M * N], a_rows[COUNT * (M * N + GAP)];
static double b_columns[COUNT * M * K], b_rows[COUNT * (M * K + GAP)];

/* Writes the same values in both layouts, so results computed from either can be compared bit for
   bit. The fixed seed repeats the same operands on each run. */
static void fill(void)
{
    int t, i, j;
    unsigned seed = 12345;
    for (t = 0; t < COUNT; ++t)
        for (i = 0; i < M; ++i) {
            for (j = 0; j < N; ++j) {
                seed = seed * 1103515245u + 12345u;
                /* Fifteen bits of the seed, 0 to 32767, become multiples of 1/4096 from -4 up to
                   just below 4. Doubles hold these exactly, so no rounding enters the operands. */
                a_columns[by_columns(t, i, j)] = (double)(seed >> 16 & 0x7FFF) / 4096.0 - 4.0;
                a_rows[by_rows(M, N, t, i, j)] = a_columns[by_columns(t, i, j)];
            }
            for (j = 0; j < K; ++j) {
                /* by_columns does not fit here: it steps M * N = 28 doubles per matrix, while one
                   of b's takes M * K = 14. */
                b_columns[(ptrdiff_t)t * M * K + i + (ptrdiff_t)j * M] = (double)(i - 2 * j + t);
                b_rows[by_rows(M, K, t, i, j)] = (double)(i - 2 * j + t);
            }
        }
}

/* Each batch result must equal, bit for bit, what a call with count 1 gives for the same matrix
   stored by columns. The factors and tau from the first call feed the products, while the least
   squares calls start again from the operands. */
static void batched_strided_as_alone(void)
{
    double qr[COUNT * (M * N + GAP)], tau[COUNT * (N + 1)], alone[M * N], alone_tau[N];
    double c[COUNT * (M * K + GAP)], alone_c[M * K];
    double x[COUNT * (N * K + GAP)], residuals[COUNT * (K + 1)], alone_x[N * K], alone_residuals[K];
    int t, i, j, transpose, failed = -1;
    memset(qr, 0, sizeof qr);
    /* By rows, the next row is N doubles on and the next column 1. Matrices are 33 doubles apart
       and their tau 5, one more than the N in use. */
    check(tarnvell_qr(COUNT, M, N, a_rows, M * N + GAP, N, 1, qr, M * N + GAP, N, 1, tau, N + 1) ==
              TARNVELL_OK,
          "qr batch");
    for (t = 0; t < COUNT; ++t) {
        check(tarnvell_qr(1, M, N, a_columns + t * M * N, 0, 1, M, alone, 0, 1, M, alone_tau, 0) ==
                  TARNVELL_OK,
              "qr alone");
        for (i = 0; i < M; ++i)
            for (j = 0; j < N; ++j)
                check_identical(1, &qr[by_rows(M, N, t, i, j)], &alone[i + j * M], "qr of the batch");
        check_identical(N, tau + t * (N + 1), alone_tau, "tau of the batch");
        for (transpose = 0; transpose < 2; ++transpose) {
            /* The product overwrites c, so both copies are restored from b before each value of
               transpose. */
            memcpy(c, b_rows, sizeof c);
            memcpy(alone_c, b_columns + t * M * K, sizeof alone_c);
            check(tarnvell_qr_multiply(COUNT, M, N, qr, M * N + GAP, N, 1, tau, N + 1, transpose, K, c,
                                       M * K + GAP, K, 1) == TARNVELL_OK,
                  "product batch");
            check(tarnvell_qr_multiply(1, M, N, alone, 0, 1, M, alone_tau, 0, transpose, K, alone_c, 0, 1,
                                       M) == TARNVELL_OK,
                  "product alone");
            for (i = 0; i < M; ++i)
                for (j = 0; j < K; ++j)
                    check_identical(1, &c[by_rows(M, K, t, i, j)], &alone_c[i + j * M],
                                    "product of the batch");
        }
    }
    /* failed starts at -1 and must still be -1 after a batch in which each system was solved. */
    check(tarnvell_lstsq(COUNT, M, N, K, a_rows, M * N + GAP, N, 1, b_rows, M * K + GAP, K, 1, x, N * K + GAP,
                         K, 1, residuals, K + 1, &failed) == TARNVELL_OK &&
              failed == -1,
          "lstsq batch");
    for (t = 0; t < COUNT; ++t) {
        check(tarnvell_lstsq(1, M, N, K, a_columns + t * M * N, 0, 1, M, b_columns + t * M * K, 0, 1, M,
                             alone_x, 0, 1, N, alone_residuals, 0, NULL) == TARNVELL_OK,
              "lstsq alone");
        for (i = 0; i < N; ++i)
            for (j = 0; j < K; ++j)
                check_identical(1, &x[by_rows(N, K, t, i, j)], &alone_x[i + j * N], "x of the batch");
        check_identical(K, residuals + t * (K + 1), alone_residuals, "residuals of the batch");
    }
    /* No residuals asked for: the same solutions. */
    memset(alone_x, 0, sizeof alone_x);
    /* Solves matrix 0 again. alone_x last held the solution of matrix 2 and has been cleared, so
       what is compared below comes from this call. */
    check(tarnvell_lstsq(1, M, N, K, a_columns, 0, 1, M, b_columns, 0, 1, M, alone_x, 0, 1, N, NULL, 0,
                         NULL) == TARNVELL_OK,
          "lstsq without residuals");
    for (i = 0; i < N; ++i)
        for (j = 0; j < K; ++j)
            check_identical(1, &x[by_rows(N, K, 0, i, j)], &alone_x[i + j * N], "x without residuals");
}

/* Factors a copy onto itself, with the same pointer and strides for operand and result, and
   expects the bits of the separate-output call. a_columns has to stay intact because statuses
   reads it later. */
static void in_place(void)
{
    double w[M * N], result[M * N], tau[N], tau_in_place[N];
    memcpy(w, a_columns, sizeof w);
    check(tarnvell_qr(1, M, N, a_columns, 0, 1, M, result, 0, 1, M, tau, 0) == TARNVELL_OK, "qr");
    check(tarnvell_qr(1, M, N, w, 0, 1, M, w, 0, 1, M, tau_in_place, 0) == TARNVELL_OK, "qr in place");
    check_identical(M * N, w, result, "qr in place");
    check_identical(N, tau_in_place, tau, "tau in place");
}

static void statuses(void)
{
    double a[COUNT * M * N], qr[M * N], tau[N], x[COUNT * N * K];
    const double unwritten = 0.25;
    int failed = -1, i, j;
    memcpy(a, a_columns, sizeof a);
    check(tarnvell_qr(1, -1, N, a, 0, 1, M, qr, 0, 1, M, tau, 0) == TARNVELL_SIZE_OUT_OF_RANGE,
          "negative rows");
    check(tarnvell_qr(-1, M, N, a, 0, 1, M, qr, 0, 1, M, tau, 0) == TARNVELL_SIZE_OUT_OF_RANGE,
          "negative count");
    /* With a count of 0 there is nothing to read or write, so null arrays are accepted. */
    check(tarnvell_qr(0, M, N, NULL, 0, 1, M, NULL, 0, 1, M, NULL, 0) == TARNVELL_OK, "no matrix");
    check(tarnvell_qr_multiply(1, M, N, qr, 0, 1, M, tau, 0, 0, -2, x, 0, 1, M) == TARNVELL_SIZE_OUT_OF_RANGE,
          "negative columns of c");
    check(tarnvell_lstsq(1, M, N, -1, a, 0, 1, M, b_columns, 0, 1, M, x, 0, 1, N, NULL, 0, &failed) ==
                  TARNVELL_SIZE_OUT_OF_RANGE &&
              failed == -1,
          "negative right sides");
    /* Three rows cannot give four columns full rank, so the first matrix, index 0, already fails.
       The step of 0 makes both matrices of the batch the same one. */
    check(tarnvell_lstsq(2, N - 1, N, K, a, 0, 1, N - 1, b_columns, 0, 1, N - 1, x, 0, 1, N, NULL, 0,
                         &failed) == TARNVELL_RANK_DEFICIENT &&
              failed == 0,
          "more columns than rows: rank deficient at 0, got %d", failed);
    /* Matrix 2 upper triangular with a zero at (1, 1): no reflector changes it, so
       R(1, 1) is that zero. */
    for (j = 0; j < N; ++j)
        for (i = j; i < M; ++i)
            a[by_columns(2, i, j)] = i == j && i != 1 ? 1.0 : 0.0;
    /* Marks each element of x, so that those the solver leaves alone can be recognized afterwards. */
    for (i = 0; i < COUNT * N * K; ++i)
        x[i] = unwritten;
    /* The check above left 0 here; starting from -1 shows that the 2 comes from the next call. */
    failed = -1;
    check(tarnvell_lstsq(COUNT, M, N, K, a, M * N, 1, M, b_columns, M * K, 1, M, x, N * K, 1, N, NULL, 0,
                         &failed) == TARNVELL_RANK_DEFICIENT &&
              failed == 2,
          "rank deficient at 2, got %d", failed);
    /* Each solution takes N * K = 8 doubles: x[8] opens that of matrix 1, and x[16] and x[23] are
       the first and last of matrix 2. */
    check(x[N * K] != unwritten && x[2 * N * K] == unwritten && x[3 * N * K - 1] == unwritten,
          "the solutions before the failed matrix written, its own not");
}

/* fill must come first, since the three tests read the arrays it sets. A failed check does not
   stop the run; the exit status is 1 if there was one, else 0. */
int main(void)
{
    fill();
    batched_strided_as_alone();
    in_place();
    statuses();
    return failures != 0;
}
