/* A program of the C interface's version 1.1, compiled with that version's header
   and linked with a library of that version (the stand-ins), run against the
   current library: every call keeps its meaning and its results. */
#include "tarnvell.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

static int failures = 0;

static void check(int ok, const char* what)
{
    if (!ok) {
        printf("failed: %s\n", what);
        ++failures;
    }
}

static int equal(int n, const double* got, const double* want)
{
    int i;
    for (i = 0; i < n; ++i)
        if (got[i] != want[i])
            return 0;
    return 1;
}

int main(void)
{
    static const double a[] = {1.0, 3.0, 2.0, 4.0};    /* rows (1 2) and (3 4) */
    static const double b[] = {5.0, 7.0, 6.0, 8.0};    /* rows (5 6) and (7 8) */
    static const double swap[] = {0.0, 2.0, 1.0, 0.0}; /* rows (0 1) and (2 0) */
    static const double product[] = {19.0, 43.0, 22.0, 50.0};
    static const double inverse[] = {0.0, 1.0, 0.5, 0.0};
    static const double solution[] = {3.5, 5.0, 4.0, 6.0};
    static const double twice[] = {0.0, 2.0, 1.0, 0.0, 0.0, 2.0, 1.0, 0.0};
    double r[8], s;
    check(tarnvell_multiply(2, 2, a, 2, 2, b, r) == TARNVELL_OK && equal(4, r, product), "multiply");
    check(tarnvell_multiply_vector(2, 2, a, 2, b, r) == TARNVELL_OK && r[0] == 19.0 && r[1] == 43.0,
          "multiply_vector");
    check(tarnvell_inverse(2, 2, swap, r) == TARNVELL_OK && equal(4, r, inverse), "inverse");
    check(tarnvell_solve(2, 2, swap, 2, 2, b, r) == TARNVELL_OK && equal(4, r, solution), "solve");
    check(tarnvell_dot(2, a, 2, b, &s) == TARNVELL_OK && s == 26.0, "dot");
    check(tarnvell_norm(2, b + 2, &s) == TARNVELL_OK && s == 10.0, "norm");
    check(tarnvell_cosine(2, a, 2, a, &s) == TARNVELL_OK && fabs(s - 1.0) < 1e-15, "cosine");
    check(tarnvell_inverse_many(2, 2, twice, r) == TARNVELL_OK && equal(4, r, inverse) &&
              equal(4, r + 4, inverse),
          "inverse_many");
    check(tarnvell_solve_many(2, 2, twice, 1, a, r) == TARNVELL_OK, "solve_many");
    check(tarnvell_inverse(2, 3, a, r) == TARNVELL_NOT_SQUARE, "not square");
    check(strcmp(tarnvell_status_message(TARNVELL_SINGULAR), "Division the line by zero") == 0, "message");
    printf("%d passed, %d failed\n", 11 - failures, failures);
    return failures == 0 ? 0 : 1;
}
