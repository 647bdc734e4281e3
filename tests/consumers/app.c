/* An outside C program, built only through an installed Tarnvell C interface: a few
   operations with exactly known results, and the statuses' messages.
   Exit status 0 when everything holds. */
#include <tarnvell/tarnvell.h>

#include <stdio.h>
#include <string.h>

static int failures = 0;

static void check(int holds, const char* what)
{
    if (!holds) {
        fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

int main(void)
{
    /* Columns (2 0) and (1 4): Gauss-Jordan rounds nowhere on this matrix. */
    const double a[] = {2.0, 0.0, 1.0, 4.0};
    const double b[] = {5.0, 8.0};
    const double singular[] = {1.0, 2.0, 2.0, 4.0};
    double inverse[4], x[2], norm;
    check(tarnvell_inverse(2, 2, a, inverse) == TARNVELL_OK && inverse[0] == 0.5 && inverse[1] == 0.0 &&
              inverse[2] == -0.125 && inverse[3] == 0.25,
          "inverse");
    check(tarnvell_solve(2, 2, a, 2, 1, b, x) == TARNVELL_OK && x[0] == 1.5 && x[1] == 2.0, "solve");
    check(tarnvell_norm(2, (const double[]){3.0, 4.0}, &norm) == TARNVELL_OK && norm == 5.0, "norm");
    check(tarnvell_inverse(2, 2, singular, inverse) == TARNVELL_SINGULAR, "singular status");
    check(strcmp(tarnvell_status_message(TARNVELL_SINGULAR), "Division the line by zero") == 0,
          "singular message");
    check(tarnvell_inverse(2, 3, a, inverse) == TARNVELL_NOT_SQUARE, "not square status");
    if (failures == 0)
        puts("consumer of the Tarnvell C interface: all checks hold");
    return failures == 0 ? 0 : 1;
}
