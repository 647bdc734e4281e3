/*
 * Compares doubles bit by bit and sends each mismatch through check, which counts it, prints it to
 * stderr and returns, so later checks still run.
 */
#include "checks.h"

#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

int failures = 0;

void check(int ok, const char* format, ...)
{
    va_list arguments;
    if (ok)
        return;
    ++failures;
    va_start(arguments, format);
    vfprintf(stderr, format, arguments);
    va_end(arguments);
    fputc('\n', stderr);
}

/* memcmp tells 0.0 from -0.0, which == would call equal; the isnan part then accepts NaNs whose
   bits differ. */
int same_bits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0 || (isnan(a) && isnan(b)); }

void check_same_bits(int count, const double* got, const double* want, const char* what)
{
    int i;
    for (i = 0; i < count; ++i)
        if (!same_bits(got[i], want[i])) {
            /* Stops here, so an array adds at most one failure. */
            check(0, "%s: element %d is %a, want %a", what, i, got[i], want[i]);
            return;
        }
}

void check_identical(int count, const double* got, const double* want, const char* what)
{
    int i;
    for (i = 0; i < count; ++i)
        if (memcmp(&got[i], &want[i], sizeof got[i]) != 0) {
            check(0, "%s: element %d is %a, want %a", what, i, got[i], want[i]);
            return;
        }
}
