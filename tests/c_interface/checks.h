/* Checks for the C interface's test programs: a failed check prints what failed
   and counts; on success nothing is printed. */
#ifndef TARNVELL_TESTS_C_INTERFACE_CHECKS_H
#define TARNVELL_TESTS_C_INTERFACE_CHECKS_H

/* The failed checks so far. */
extern int failures;

/* Counts and describes (a printf format and its arguments) the failure unless ok. */
void check(int ok, const char* format, ...);

/* The same bits, or both NaN: IEEE 754 leaves a NaN result's sign and payload open. */
int same_bits(double a, double b);

/* Checks count elements with same_bits, naming the first that differs. */
void check_same_bits(int count, const double* got, const double* want, const char* what);

/* Checks count elements for identical bits, NaNs' included: the same computation twice. */
void check_identical(int count, const double* got, const double* want, const char* what);

#endif
