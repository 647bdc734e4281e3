/* The C++ library's own results on caller-owned column-major arrays, computed
   through its C++ types element by element, for the C interface's test to compare
   with; and operands made by the tests' generator. */
#ifndef TARNVELL_TESTS_C_INTERFACE_LIBRARY_RESULTS_H
#define TARNVELL_TESTS_C_INTERFACE_LIBRARY_RESULTS_H

#ifdef __cplusplus
extern "C" {
#endif

/* The kinds of the generator's values: uniform in [-1, 1), small integers (many
   ties and cancellations), uniform mixed with signed zeros, infinities, NaN,
   subnormal and huge values. */
enum value_kind { VALUES_RANDOM, VALUES_INTEGERS, VALUES_SPECIAL };

/* count values of the kind, the same for the same seed on every platform. */
void generated_values(unsigned seed, enum value_kind kind, int count, double* values);

/* The shapes must fit together. The inverse and the solution return 0 with the
   result written, or 1 where the C++ call threw "Division the line by zero". */
void library_multiply(int a_rows, int a_cols, const double* a, int b_cols, const double* b, double* result);
void library_multiply_vector(int a_rows, int a_cols, const double* a, const double* x, double* result);
int library_inverse(int n, const double* a, double* result);
/* Column by column, each with SystemEq::SolveSystem. */
int library_solve(int n, const double* a, int b_cols, const double* b, double* result);
double library_dot(int n, const double* x, const double* y);
double library_norm(int n, const double* x);
double library_cosine(int n, const double* x, const double* y);

#ifdef __cplusplus
}
#endif

#endif
