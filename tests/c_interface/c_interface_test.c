/* The C interface driven from C: every status and its message, each operation's
   bits against the C++ library's on the same operands, the strided forms in every
   layout against the column-major ones, batched calls against single ones, and
   arrays of no element given as null pointers.
   usage: c_interface_test <group>, one of the groups in main's table. */
#include <tarnvell/tarnvell.h>

#include <limits.h>
#include <math.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "checks.h"
#include "library_results.h"

/* Indexed by enum operation below, so both lists must keep the same order; a new operation goes at
   the same place in each. */
static const char* operation_names[] = {"multiply", "multiply_vector", "inverse",      "solve",     "dot",
                                        "norm",     "cosine",          "inverse_many", "solve_many"};
enum operation { MULTIPLY, MULTIPLY_VECTOR, INVERSE, SOLVE, DOT, NORM, COSINE, INVERSE_MANY, SOLVE_MANY };

/* Room for every operand and result of the status cases. */
#define ROOM 64

/* Calls the operation with the sizes in order of its parameters, the operands a
   and b, and results written to result. */
static tarnvell_status call(enum operation operation, const int* s, const double* a, const double* b,
                            double* result)
{
    /* Each operation reads only the leading sizes it has parameters for: one for the norm, four
       for the product and the solution. The vector results and the scalar ones go to the same
       result array. */
    switch (operation) {
    case MULTIPLY:
        return tarnvell_multiply(s[0], s[1], a, s[2], s[3], b, result);
    case MULTIPLY_VECTOR:
        return tarnvell_multiply_vector(s[0], s[1], a, s[2], b, result);
    case INVERSE:
        return tarnvell_inverse(s[0], s[1], a, result);
    case SOLVE:
        return tarnvell_solve(s[0], s[1], a, s[2], s[3], b, result);
    case DOT:
        return tarnvell_dot(s[0], a, s[1], b, result);
    case NORM:
        return tarnvell_norm(s[0], a, result);
    case COSINE:
        return tarnvell_cosine(s[0], a, s[1], b, result);
    case INVERSE_MANY:
        return tarnvell_inverse_many(s[0], s[1], a, result);
    case SOLVE_MANY:
        return tarnvell_solve_many(s[0], s[1], a, s[2], b, result);
    }
    return TARNVELL_OK;
}

static void messages(void)
{
    /* The statuses are plain int, so that numbers outside the enumeration can be passed too: -1
       just below the known ones, 9 just above the last with a message, and INT_MIN. */
    static const struct {
        int status;
        const char* message;
    } cases[] = {
        {TARNVELL_OK, "success"},
        {TARNVELL_SINGULAR, "Division the line by zero"},
        {TARNVELL_NOT_SQUARE, "The inversion of the rectangle matrix"},
        {TARNVELL_SIZES_DIFFER, "the operands' sizes do not fit together"},
        {TARNVELL_SIZE_OUT_OF_RANGE, "a size is negative or an array is too large"},
        {TARNVELL_OUT_OF_MEMORY, "out of memory"},
        {-1, "unknown status"},
        {6, "internal error"},
        {7, "not positive definite"},
        {8, "rank deficient"},
        {9, "unknown status"},
        {INT_MIN, "unknown status"},
    };
    size_t i;
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const char* got = tarnvell_status_message(cases[i].status);
        /* The null test comes first because strcmp must not be given a null pointer; the
           conditional in the arguments does the same for %s. */
        check(got != NULL && strcmp(got, cases[i].message) == 0, "message of %d: \"%s\", want \"%s\"",
              cases[i].status, got ? got : "(null)", cases[i].message);
    }
}

/* Operands of the status cases: general values (any square part invertible) and
   matrices with an exactly zero pivot. */
static double general[ROOM];
/* Also the expected value of the empty sums in empty(), where its elements stand for +0.0, not
   just for any zero. */
static const double zeros[ROOM];
/* The second row is twice the first. Eliminating with the row (2 4) leaves 2 - 0.5 * 4 = 0, with
   the row (1 2) it leaves 4 - 2 * 2 = 0; both are exact, so no rounding can hide the zero pivot. */
static const double rank_one[] = {1.0, 2.0, 2.0, 4.0};
/* A pivot of -0.0 has to count as zero as well: it compares equal to 0.0 although its bits differ. */
static const double negative_zero[] = {-0.0};
/* Three 2 x 2 matrices, the second singular. */
static const double batch_with_singular[] = {2.0, 1.0, 1.0, 3.0, 1.0, 2.0, 3.0, 6.0, 4.0, 1.0, 0.0, 1.0};

/* Runs one call per row of the table and compares only the status. The rows also fix which error
   wins when several apply: a negative size comes before sizes that differ (-1, 3, 2, 2), and a
   matrix that is not square before a right side that does not fit (2, 3, 4, 1). */
static void statuses(void)
{
    static const struct {
        enum operation operation;
        /* Sizes that a row leaves out are 0. They are printed with the case but not passed on: a
           norm of 5 elements is shown as (5, 0, 0, 0). */
        int sizes[4];
        const double* a;
        /* The rows with INT_MAX pass only if the size is refused before an array is touched, since
           general and result hold just 64 values. INT_MAX * INT_MAX is nearly 2^62 elements, whose
           size in bytes no longer fits in 64 bits. */
        tarnvell_status status;
    } cases[] = {
        {MULTIPLY, {2, 3, 3, 2}, general, TARNVELL_OK},
        {MULTIPLY, {2, 3, 2, 2}, general, TARNVELL_SIZES_DIFFER},
        {MULTIPLY, {-1, 3, 3, 2}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {MULTIPLY, {2, 3, 3, -1}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {MULTIPLY, {-1, 3, 2, 2}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {MULTIPLY, {INT_MAX, INT_MAX, INT_MAX, 1}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        /* Empty operands, a result too large for any array. */
        {MULTIPLY, {INT_MAX, 0, 0, INT_MAX}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {MULTIPLY_VECTOR, {3, 2, 2}, general, TARNVELL_OK},
        {MULTIPLY_VECTOR, {3, 2, 3}, general, TARNVELL_SIZES_DIFFER},
        {MULTIPLY_VECTOR, {3, 2, -1}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {MULTIPLY_VECTOR, {INT_MAX, INT_MAX, INT_MAX}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {INVERSE, {3, 3}, general, TARNVELL_OK},
        {INVERSE, {2, 3}, general, TARNVELL_NOT_SQUARE},
        {INVERSE, {-2, -2}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {INVERSE, {INT_MAX, INT_MAX}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {INVERSE, {3, 3}, zeros, TARNVELL_SINGULAR},
        {INVERSE, {2, 2}, rank_one, TARNVELL_SINGULAR},
        {INVERSE, {1, 1}, negative_zero, TARNVELL_SINGULAR},
        {SOLVE, {3, 3, 3, 2}, general, TARNVELL_OK},
        {SOLVE, {3, 2, 3, 1}, general, TARNVELL_NOT_SQUARE},
        {SOLVE, {3, 3, 2, 1}, general, TARNVELL_SIZES_DIFFER},
        {SOLVE, {2, 3, 4, 1}, general, TARNVELL_NOT_SQUARE},
        {SOLVE, {3, 3, 3, -1}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {SOLVE, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {SOLVE, {2, 2, 2, 1}, rank_one, TARNVELL_SINGULAR},
        {SOLVE, {3, 3, 3, 2}, zeros, TARNVELL_SINGULAR},
        {DOT, {5, 5}, general, TARNVELL_OK},
        {DOT, {5, 4}, general, TARNVELL_SIZES_DIFFER},
        {DOT, {-1, -1}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {NORM, {5}, general, TARNVELL_OK},
        {NORM, {-3}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {COSINE, {5, 5}, general, TARNVELL_OK},
        {COSINE, {4, 5}, general, TARNVELL_SIZES_DIFFER},
        {COSINE, {5, -5}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {INVERSE_MANY, {3, 2}, general, TARNVELL_OK},
        {INVERSE_MANY, {3, 2}, batch_with_singular, TARNVELL_SINGULAR},
        {INVERSE_MANY, {-1, 2}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {INVERSE_MANY, {2, -1}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {INVERSE_MANY, {INT_MAX, INT_MAX}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        /* count * n * n overflows 64 bits, count * n does not. */
        {INVERSE_MANY, {INT_MAX, 1 << 20}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {SOLVE_MANY, {3, 2, 1}, general, TARNVELL_OK},
        {SOLVE_MANY, {3, 2, 2}, general, TARNVELL_OK},
        {SOLVE_MANY, {3, 2, 1}, batch_with_singular, TARNVELL_SINGULAR},
        {SOLVE_MANY, {3, 2, -1}, general, TARNVELL_SIZE_OUT_OF_RANGE},
        {SOLVE_MANY, {INT_MAX, INT_MAX, 1}, general, TARNVELL_SIZE_OUT_OF_RANGE},
    };
    double result[ROOM];
    size_t i;
    /* Every fourth value is raised by 4, which for order 3 is exactly the diagonal, at 0, 4 and 8.
       The first row is then 4, 1.25, 1.125, so the diagonal outweighs the rest. This has to run
       before the cases, as general is all zero until then. */
    for (i = 0; i < ROOM; ++i)
        general[i] = (double)(i * 7 % 11) / 8.0 + (i % 4 == 0 ? 4.0 : 0.0);
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const int* s = cases[i].sizes;
        /* general is both the left operand of most cases and the right operand of all of them, so
           it must not be changed by a call. */
        tarnvell_status got = call(cases[i].operation, s, cases[i].a, general, result);
        check(got == cases[i].status, "case %d, %s(%d, %d, %d, %d): status %d, want %d", (int)i,
              operation_names[cases[i].operation], s[0], s[1], s[2], s[3], got, cases[i].status);
    }
}

/* n values of the kind, from the seed. */
static double* values(unsigned seed, enum value_kind kind, int n)
{
    /* At least one element is requested, because malloc(0) may return a null pointer. The caller
       frees the array. */
    double* v = malloc((size_t)(n > 0 ? n : 1) * sizeof *v);
    generated_values(seed, kind, n, v);
    return v;
}

/* Uninitialized storage for a result, also at least one element long; the caller frees it. */
static double* room(int n) { return malloc((size_t)(n > 0 ? n : 1) * sizeof(double)); }

/* Column-major literals whose results are exact, so that the order of the elements is
   checked apart from the library. */
static void layout(void)
{
    /* The same four numbers read by rows would be (1 3) and (2 4). Multiplied by b read that way
       they give 23, 31, 34, 46 instead of the product below, so a mix-up of rows and columns
       shows. */
    static const double a[] = {1.0, 3.0, 2.0, 4.0}; /* rows (1 2) and (3 4) */
    static const double b[] = {5.0, 7.0, 6.0, 8.0}; /* rows (5 6) and (7 8) */
    static const double product[] = {19.0, 43.0, 22.0, 50.0};
    static const double x[] = {1.0, -1.0};
    static const double a_times_x[] = {-1.0, -1.0};
    /* The first pivot is 0, so the inversion and the solution succeed only by exchanging the rows.
       The one division is by 2, which is exact. */
    static const double swap_and_scale[] = {0.0, 2.0, 1.0, 0.0}; /* rows (0 1) and (2 0) */
    static const double inverse[] = {0.0, 1.0, 0.5, 0.0};        /* rows (0 0.5) and (1 0) */
    /* The third column of b * wide is 2 * (5 7) + 3 * (6 8) = (28 38). The first two columns just
       repeat b, as wide begins with the identity. */
    static const double wide[] = {1.0, 0.0, 0.0, 1.0, 2.0, 3.0}; /* 2 x 3, rows (1 0 2) and (0 1 3) */
    static const double wide_times_b[] = {5.0, 7.0, 6.0, 8.0, 28.0, 38.0};
    /* Sized for the largest result here, the 2 x 3 product. */
    double result[6];
    check(tarnvell_multiply(2, 2, a, 2, 2, b, result) == TARNVELL_OK, "layout: multiply failed");
    check_same_bits(4, result, product, "layout: multiply");
    check(tarnvell_multiply(2, 2, b, 2, 3, wide, result) == TARNVELL_OK, "layout: wide multiply failed");
    check_same_bits(6, result, wide_times_b, "layout: wide multiply");
    check(tarnvell_multiply_vector(2, 2, a, 2, x, result) == TARNVELL_OK, "layout: multiply_vector failed");
    check_same_bits(2, result, a_times_x, "layout: multiply_vector");
    check(tarnvell_inverse(2, 2, swap_and_scale, result) == TARNVELL_OK, "layout: inverse failed");
    check_same_bits(4, result, inverse, "layout: inverse");
    check(tarnvell_solve(2, 2, swap_and_scale, 2, 2, b, result) == TARNVELL_OK, "layout: solve failed");
    {
        /* For the right side (5 7), row one gives x2 = 5 and row two gives 2 * x1 = 7, so x1 =
           3.5. The column (6 8) gives 4 and 6 in the same way. */
        const double solution[] = {3.5, 5.0, 4.0, 6.0};
        check_same_bits(4, result, solution, "layout: solve");
    }
}

/* Products, matrix-vector products and vector reductions on generated operands. */
static void products_and_vectors(void)
{
    /* An inner size of 1 makes an outer product and one column makes a matrix-vector product, next
       to small and larger general shapes. No size is 0 here; empty() takes those. */
    static const struct {
        int rows, inner, cols;
        enum value_kind kind;
    } shapes[] = {
        {1, 1, 1, VALUES_RANDOM},       {2, 3, 4, VALUES_INTEGERS},   {5, 7, 3, VALUES_SPECIAL},
        {17, 9, 33, VALUES_RANDOM},     {64, 48, 70, VALUES_SPECIAL}, {33, 65, 1, VALUES_RANDOM},
        {100, 1, 100, VALUES_INTEGERS},
    };
    size_t i;
    for (i = 0; i < sizeof shapes / sizeof shapes[0]; ++i) {
        const int m = shapes[i].rows, k = shapes[i].inner, n = shapes[i].cols;
        double* a = values((unsigned)i, shapes[i].kind, m * k);
        /* The offset of 100 keeps the seeds of b apart from those of a, so the two operands are
           not the same sequence. */
        double* b = values((unsigned)i + 100, shapes[i].kind, k * n);
        double* got = room(m * n);
        double* want = room(m * n);
        double got_scalar, want_scalar;
        check(tarnvell_multiply(m, k, a, k, n, b, got) == TARNVELL_OK, "multiply %dx%dx%d failed", m, k, n);
        library_multiply(m, k, a, n, b, want);
        check_same_bits(m * n, got, want, "multiply");
        /* Takes the first k values of b, its first column, as the vector. The m results fit in
           got, which has room for m * n with n at least 1. */
        check(tarnvell_multiply_vector(m, k, a, k, b, got) == TARNVELL_OK, "multiply_vector %dx%d failed", m,
              k);
        library_multiply_vector(m, k, a, b, want);
        check_same_bits(m, got, want, "multiply_vector");
        /* The reductions over the first k elements of each operand. */
        check(tarnvell_dot(k, a, k, b, &got_scalar) == TARNVELL_OK, "dot %d failed", k);
        want_scalar = library_dot(k, a, b);
        check_same_bits(1, &got_scalar, &want_scalar, "dot");
        check(tarnvell_norm(k, a, &got_scalar) == TARNVELL_OK, "norm %d failed", k);
        want_scalar = library_norm(k, a);
        check_same_bits(1, &got_scalar, &want_scalar, "norm");
        check(tarnvell_cosine(k, a, k, b, &got_scalar) == TARNVELL_OK, "cosine %d failed", k);
        want_scalar = library_cosine(k, a, b);
        check_same_bits(1, &got_scalar, &want_scalar, "cosine");
        free(a);
        free(b);
        free(got);
        free(want);
    }
}

/* Inverses and solutions on generated operands: the small matrices' way, the
   blocked one and, with non-finite values, its restart the literal way; small
   integers make some singular, which both must report. */
static void inverses_and_solutions(void)
{
    static const int orders[] = {1, 2, 4, 7, 40, 41, 64};
    static const enum value_kind kinds[] = {VALUES_RANDOM, VALUES_INTEGERS, VALUES_SPECIAL};
    size_t i, j;
    for (i = 0; i < sizeof orders / sizeof orders[0]; ++i)
        for (j = 0; j < sizeof kinds / sizeof kinds[0]; ++j) {
            const int n = orders[i], b_cols = 3;
            /* With three kinds, i * 10 + j differs for every pair of order and kind. Adding 1000
               for b keeps its seeds clear of all of them. */
            const unsigned seed = (unsigned)(i * 10 + j);
            double* a = values(seed, kinds[j], n * n);
            double* b = values(seed + 1000, kinds[j], n * b_cols);
            /* Holds the inverse, n * n, as well as the solution, n * 3. For order 1 the solution
               is the larger: 3 values against 1. */
            double* got = room(n * (n > b_cols ? n : b_cols));
            double* want = room(n * (n > b_cols ? n : b_cols));
            int cols;
            tarnvell_status status = tarnvell_inverse(n, n, a, got);
            /* Nonzero when the C++ library finds the matrix singular. The C call must then report
               the same, and the results are not compared, as there is no inverse to compare. */
            int singular = library_inverse(n, a, want);
            check(status == (singular ? TARNVELL_SINGULAR : TARNVELL_OK), "inverse %d (kind %d): status %d",
                  n, kinds[j], status);
            if (!singular)
                check_same_bits(n * n, got, want, "inverse");
            /* The step of b_cols - 1 = 2 visits just 1 and 3: a single right side, then all of
               them. */
            for (cols = 1; cols <= b_cols; cols += b_cols - 1) {
                status = tarnvell_solve(n, n, a, n, cols, b, got);
                singular = library_solve(n, a, cols, b, want);
                check(status == (singular ? TARNVELL_SINGULAR : TARNVELL_OK),
                      "solve %d with %d right sides (kind %d): status %d", n, cols, kinds[j], status);
                if (!singular)
                    check_same_bits(n * cols, got, want, "solve");
            }
            free(a);
            free(b);
            free(got);
            free(want);
        }
}

/* Many matrices in one call: each result has exactly the bits of the single call on
   its own operands, and one singular matrix makes the whole call singular. */
static void batched(void)
{
    static const int orders[] = {1, 2, 4, 9, 41};
    /* A batch of one has to agree with the single call as well, not only a real batch. */
    static const int counts[] = {1, 5};
    size_t i, j;
    for (i = 0; i < sizeof orders / sizeof orders[0]; ++i)
        for (j = 0; j < sizeof counts / sizeof counts[0]; ++j) {
            const int n = orders[i], count = counts[j], size = n * n;
            /* Small integers: at these orders some matrices are singular. */
            double* a = values((unsigned)(i * 10 + j), VALUES_INTEGERS, count * size);
            double* b = values((unsigned)(i * 10 + j + 1000), VALUES_RANDOM, count * n * 2);
            /* The same arrays serve the inverses, count * n * n values, and the solutions with up
               to two right sides, count * n * 2; for order 1 the solutions need more. */
            double* got = room(count * n * (n > 2 ? n : 2));
            double* want = room(count * n * (n > 2 ? n : 2));
            int b_cols, k;
            /* Builds the expected status of the batch from the single calls: one singular matrix
               is enough, wherever it stands. With a singular matrix the results are not compared,
               only the status. */
            tarnvell_status status = TARNVELL_OK;
            for (k = 0; k < count; ++k)
                if (tarnvell_inverse(n, n, a + k * size, want + k * size) == TARNVELL_SINGULAR)
                    status = TARNVELL_SINGULAR;
            check(tarnvell_inverse_many(count, n, a, got) == status, "inverse_many %d of %d: status", count,
                  n);
            if (status == TARNVELL_OK)
                check_identical(count * size, got, want, "inverse_many");
            for (b_cols = 1; b_cols <= 2; ++b_cols) {
                /* The right sides are packed without gaps for the current number of columns, so
                   matrix k finds its own at k * n or k * 2 * n. With one column only the first
                   half of b is used. */
                const int b_size = n * b_cols;
                /* Has to start afresh for each number of right sides, and must not carry over the
                   outcome of the inverses. */
                status = TARNVELL_OK;
                for (k = 0; k < count; ++k)
                    if (tarnvell_solve(n, n, a + k * size, n, b_cols, b + k * b_size, want + k * b_size) ==
                        TARNVELL_SINGULAR)
                        status = TARNVELL_SINGULAR;
                check(tarnvell_solve_many(count, n, a, b_cols, b, got) == status,
                      "solve_many %d of %d with %d right sides: status", count, n, b_cols);
                if (status == TARNVELL_OK)
                    check_identical(count * b_size, got, want, "solve_many");
            }
            free(a);
            free(b);
            free(got);
            free(want);
        }
}

/* Shapes with no element, their arrays null pointers: the results are the empty
   sums' +0.0 and the cosine's 0 / 0; a result with no element is not written. */
static void empty(void)
{
    /* The sign of the NaN that 0 / 0 gives is not fixed and differs between processors, so the
       comparison with this value is about being NaN. */
    static const double nan_sign_aside = NAN;
    static const double identity_2[] = {1.0, 0.0, 0.0, 1.0};
    double result[6];
    double scalar;
    size_t i;
    /* A start value that no call here returns, so that the six zeros expected next can only come
       from the product itself. */
    for (i = 0; i < 6; ++i)
        result[i] = -1.0;
    /* The 2 x 3 result does have elements although both operands have none: each is a sum over
       nothing, +0.0, and has to be written. */
    check(tarnvell_multiply(2, 0, NULL, 0, 3, NULL, result) == TARNVELL_OK, "multiply 2x0 by 0x3 failed");
    check_same_bits(6, result, zeros, "empty inner dimension");
    check(tarnvell_multiply(0, 3, NULL, 3, 0, NULL, NULL) == TARNVELL_OK, "multiply 0x3 by 3x0 failed");
    /* Only one operand is empty here. The other is a real array, and the null pointers are allowed
       just where the shape has no element. */
    check(tarnvell_multiply(0, 2, NULL, 2, 2, identity_2, NULL) == TARNVELL_OK, "multiply 0x2 by 2x2 failed");
    check(tarnvell_multiply_vector(2, 0, NULL, 0, NULL, result) == TARNVELL_OK, "multiply_vector 2x0 failed");
    check_same_bits(2, result, zeros, "multiply_vector 2x0");
    check(tarnvell_multiply_vector(0, 2, NULL, 2, identity_2, NULL) == TARNVELL_OK,
          "multiply_vector 0x2 failed");
    check(tarnvell_inverse(0, 0, NULL, NULL) == TARNVELL_OK, "inverse 0x0 failed");
    check(tarnvell_solve(0, 0, NULL, 0, 1, NULL, NULL) == TARNVELL_OK, "solve 0x0 failed");
    check(tarnvell_solve(0, 0, NULL, 0, 4, NULL, NULL) == TARNVELL_OK, "solve 0x0 with 4 right sides failed");
    /* No right side: a solution of no element, written at once, whatever the
       matrix. */
    check(tarnvell_solve(2, 2, identity_2, 2, 0, NULL, NULL) == TARNVELL_OK,
          "solve without right side failed");
    /* The same matrix with one right side is TARNVELL_SINGULAR in statuses(). Without a right side
       there is nothing to solve, so the singular matrix must not be reported. */
    check(tarnvell_solve(2, 2, rank_one, 2, 0, NULL, NULL) == TARNVELL_OK,
          "singular solve without right side failed");
    check(tarnvell_dot(0, NULL, 0, NULL, &scalar) == TARNVELL_OK, "dot 0 failed");
    check_same_bits(1, &scalar, zeros, "dot 0");
    check(tarnvell_norm(0, NULL, &scalar) == TARNVELL_OK, "norm 0 failed");
    check_same_bits(1, &scalar, zeros, "norm 0");
    check(tarnvell_cosine(0, NULL, 0, NULL, &scalar) == TARNVELL_OK, "cosine 0 failed");
    check_same_bits(1, &scalar, &nan_sign_aside, "cosine 0");
    check(tarnvell_inverse_many(0, 3, NULL, NULL) == TARNVELL_OK, "inverse_many of none failed");
    check(tarnvell_inverse_many(4, 0, NULL, NULL) == TARNVELL_OK, "inverse_many of 0x0 failed");
    check(tarnvell_solve_many(0, 3, NULL, 1, NULL, NULL) == TARNVELL_OK, "solve_many of none failed");
    check(tarnvell_solve_many(4, 0, NULL, 1, NULL, NULL) == TARNVELL_OK, "solve_many of 0x0 failed");
    check(tarnvell_solve_many(3, 2, batch_with_singular, 0, NULL, NULL) == TARNVELL_OK,
          "singular solve_many without right side failed");
    /* Shapes whose arrays would be huge hold no element all the same: answered at
       once, with nothing allocated. */
    check(tarnvell_multiply(0, 10000000, NULL, 10000000, 0, NULL, NULL) == TARNVELL_OK,
          "multiply 0x10^7 by 10^7x0 failed");
    /* The count alone is huge. Each matrix has 0 elements, so the product of the sizes is 0 and
       not out of range. */
    check(tarnvell_solve_many(INT_MAX, 0, NULL, 1, NULL, NULL) == TARNVELL_OK,
          "solve_many of INT_MAX 0x0 failed");
    /* 46341 is the smallest n whose square, 2147488281, exceeds INT_MAX. With a count of 0 that
       square must not lead to a size error. */
    check(tarnvell_solve_many(0, 46341, NULL, 1, NULL, NULL) == TARNVELL_OK,
          "solve_many of none, 46341, failed");
    check(tarnvell_inverse_many(0, INT_MAX, NULL, NULL) == TARNVELL_OK,
          "inverse_many of none, INT_MAX, failed");
}

/* The layouts of a rows x cols matrix in a buffer of its own: element (i, j) at
   first[i * row_stride + j * col_stride]. */
enum layout_kind { BY_COLUMNS_IN_WIDER, BY_ROWS, BACKWARDS, EVERY_OTHER, LAYOUTS };
/* Indexed by enum layout_kind, so the order must match; LAYOUTS is the number of layouts and has
   no name. */
static const char* layout_names[] = {"by columns in a wider array", "by rows", "backwards",
                                     "every other row and column"};

/* buffer is what malloc returned and what has to be freed. first is element (0, 0), which for the
   backwards layout is the last place in the buffer, so it must not be freed in its stead. */
struct laid_out {
    double* buffer;
    double* first;
    ptrdiff_t row_stride, col_stride;
};

/* The column-major values in the layout (none, for a result: every element NaN);
   elements outside the matrix hold NaN. */
static struct laid_out lay_out(enum layout_kind kind, int rows, int cols, const double* by_columns)
{
    /* For a 3 x 4 matrix, element (1, 2) lands at 1 + 2 * 6 = 13 by columns in the wider array, at
       1 * 4 + 2 = 6 by rows, at 11 - 1 - 2 * 3 = 4 backwards and at 1 * 2 + 2 * 12 = 26 in every
       other row and column. */
    struct laid_out m;
    const ptrdiff_t r = rows, c = cols;
    ptrdiff_t size = 0, start = 0, i, j;
    switch (kind) {
    case BY_COLUMNS_IN_WIDER:
        m.row_stride = 1;
        /* Three unused places follow each column, so code that takes the number of rows for the
           column stride runs into NaN. */
        m.col_stride = r + 3;
        size = (r + 3) * c;
        break;
    case BY_ROWS:
        m.row_stride = c;
        m.col_stride = 1;
        size = r * c;
        break;
    case BACKWARDS:
        m.row_stride = -1;
        m.col_stride = -r;
        size = r * c;
        /* Both strides are negative, so the matrix starts at the end of the buffer and its last
           element is at index 0. This needs at least one row and one column, which holds for all
           shapes in strided(). */
        start = size - 1;
        break;
    default:
        m.row_stride = 2;
        /* A column takes 2 * r places with its gaps, and the factor 4 skips one more such column.
           The last element is at 4 * r * c - 2 * r - 2, inside the buffer. */
        m.col_stride = 4 * r;
        size = 4 * r * c;
        break;
    }
    m.buffer = malloc((size_t)(size > 0 ? size : 1) * sizeof(double));
    /* An operand read outside its matrix brings NaN into the result, and a result element that was
       not written stays NaN, so both show up against ordinary values. */
    for (i = 0; i < size; ++i)
        m.buffer[i] = NAN;
    m.first = m.buffer + start;
    /* A null by_columns ends the loop before its first pass, which leaves the NaN of a result in
       place. */
    for (j = 0; by_columns && j < c; ++j)
        for (i = 0; i < r; ++i)
            m.first[i * m.row_stride + j * m.col_stride] = by_columns[i + j * r];
    return m;
}

/* The matrix's values by columns into out. */
static void read_back(const struct laid_out* m, int rows, int cols, double* out)
{
    /* Signed and as wide as the strides, so that the index products come out right for negative
       strides too. */
    ptrdiff_t i, j;
    for (j = 0; j < cols; ++j)
        for (i = 0; i < rows; ++i)
            out[i + j * rows] = m->first[i * m->row_stride + j * m->col_stride];
}

/* Every strided operation with its operands and its result in every layout: the
   bits of the column-major call on the same values (a product may be computed as its
   transpose, which leaves only a NaN's payload open). */
static void strided(void)
{
    /* The shapes with m equal to k also run the inverse and the solution, with b as n right sides.
       The others only run the products and the vector operations. */
    static const struct {
        int m, k, n;
        enum value_kind kind;
    } shapes[] = {{1, 1, 1, VALUES_RANDOM},   {3, 4, 2, VALUES_INTEGERS}, {5, 5, 3, VALUES_SPECIAL},
                  {9, 9, 9, VALUES_RANDOM},   {70, 70, 1, VALUES_RANDOM}, {66, 66, 4, VALUES_SPECIAL},
                  {1, 80, 90, VALUES_RANDOM}, {80, 3, 65, VALUES_RANDOM}, {4, 4, 200, VALUES_SPECIAL},
                  {200, 4, 4, VALUES_RANDOM}};
    size_t s;
    for (s = 0; s < sizeof shapes / sizeof shapes[0]; ++s) {
        const int m = shapes[s].m, k = shapes[s].k, n = shapes[s].n;
        double* a = values((unsigned)s + 300, shapes[s].kind, m * k);
        double* b = values((unsigned)s + 400, shapes[s].kind, k * n);
        /* Needs m * n for the products and solutions and, where m equals k, m * m for the inverse.
           The larger of n and k covers both. */
        double* want = room(m * (n > k ? n : k));
        double* got = room(m * (n > k ? n : k));
        double want_scalar, got_scalar;
        int la, lb, lc;
        for (la = 0; la < LAYOUTS; ++la)
            for (lb = 0; lb < LAYOUTS; ++lb) {
                /* Laid out again for every pair, so a combination never depends on what an earlier
                   one did to its operands. */
                struct laid_out sa = lay_out((enum layout_kind)la, m, k, a);
                struct laid_out sb = lay_out((enum layout_kind)lb, k, n, b);
                /* The vectors: a's first column and b's first column. */
                const ptrdiff_t x_stride = sb.row_stride;
                for (lc = 0; lc < LAYOUTS; ++lc) {
                    /* A fresh array of NaN for each combination: the first result written to it
                       must come from this very call. */
                    struct laid_out sc = lay_out((enum layout_kind)lc, m, n, NULL);
                    /* The longest text here is about 105 characters, two operands and a result
                       with their longest names, so 160 is enough. Longer layout names need a new
                       look at this. */
                    char what[160];
                    sprintf(what, "%dx%dx%d, a %s, b %s, result %s", m, k, n, layout_names[la],
                            layout_names[lb], layout_names[lc]);
                    check(tarnvell_multiply_strided(m, k, n, sa.first, sa.row_stride, sa.col_stride, sb.first,
                                                    sb.row_stride, sb.col_stride, sc.first, sc.row_stride,
                                                    sc.col_stride) == TARNVELL_OK,
                          "multiply_strided %s failed", what);
                    tarnvell_multiply(m, k, a, k, n, b, want);
                    /* Has to be read before the next call, which writes its vector over the first
                       column of the same array. */
                    read_back(&sc, m, n, got);
                    check_same_bits(m * n, got, want, what);
                    check(tarnvell_multiply_vector_strided(m, k, sa.first, sa.row_stride, sa.col_stride,
                                                           sb.first, x_stride, sc.first,
                                                           sc.row_stride) == TARNVELL_OK,
                          "multiply_vector_strided %s failed", what);
                    tarnvell_multiply_vector(m, k, a, k, b, want);
                    read_back(&sc, m, 1, got);
                    check_same_bits(m, got, want, what);
                    /* The inverse once per layout of a and of the result; the
                       solution for every layout of b, and of the result. */
                    if (m == k && lb == BY_COLUMNS_IN_WIDER) {
                        /* The inverse needs an array of its own, since it is m x m while sc is m x
                           n. */
                        struct laid_out si = lay_out((enum layout_kind)lc, m, m, NULL);
                        /* The column-major call sets the status to expect too. A singular matrix
                           is thus no failure of the test, as long as both forms report it. */
                        const tarnvell_status inverse = tarnvell_inverse(m, m, a, want);
                        check(tarnvell_inverse_strided(m, m, sa.first, sa.row_stride, sa.col_stride, si.first,
                                                       si.row_stride, si.col_stride) == inverse,
                              "inverse_strided %s: status", what);
                        read_back(&si, m, m, got);
                        if (inverse == TARNVELL_OK)
                            check_identical(m * m, got, want, what);
                        free(si.buffer);
                    }
                    /* Of the 16 pairs of layouts for b and the result this takes 7: every layout
                       of b with the first one of the result, and the other way round. */
                    if (m == k && (lb == BY_COLUMNS_IN_WIDER || lc == BY_COLUMNS_IN_WIDER)) {
                        const tarnvell_status solved = tarnvell_solve(m, m, a, m, n, b, want);
                        check(tarnvell_solve_strided(m, m, n, sa.first, sa.row_stride, sa.col_stride,
                                                     sb.first, sb.row_stride, sb.col_stride, sc.first,
                                                     sc.row_stride, sc.col_stride) == solved,
                              "solve_strided %s: status", what);
                        read_back(&sc, m, n, got);
                        if (solved == TARNVELL_OK)
                            check_same_bits(m * n, got, want, what);
                    }
                    free(sc.buffer);
                }
                check(tarnvell_dot_strided(k, sa.first, sa.col_stride, sb.first, x_stride, &got_scalar) ==
                          TARNVELL_OK,
                      "dot_strided failed");
                /* a's first row against b's first column. */
                {
                    /* Along a row the step is the column stride, which the column-major functions
                       cannot take. They get a packed copy instead: element (0, j) is at a[j * m]. */
                    double* row = room(k);
                    int j;
                    for (j = 0; j < k; ++j)
                        row[j] = a[j * m];
                    tarnvell_dot(k, row, k, b, &want_scalar);
                    check_same_bits(1, &got_scalar, &want_scalar, "dot_strided");
                    tarnvell_norm_strided(k, sa.first, sa.col_stride, &got_scalar);
                    tarnvell_norm(k, row, &want_scalar);
                    check_same_bits(1, &got_scalar, &want_scalar, "norm_strided");
                    tarnvell_cosine_strided(k, sa.first, sa.col_stride, sb.first, x_stride, &got_scalar);
                    tarnvell_cosine(k, row, k, b, &want_scalar);
                    check_same_bits(1, &got_scalar, &want_scalar, "cosine_strided");
                    free(row);
                }
                free(sa.buffer);
                free(sb.buffer);
            }
        free(a);
        free(b);
        free(want);
        free(got);
    }
}

/* The batched strided forms: row-major stacks against single calls, a step of 0
   repeating one operand, and the index of the first singular matrix. */
static void strided_batched(void)
{
    /* The order must be at least 2, since row 1 and column 1 are set to zero below, and at most
       60, for which the array single is sized. */
    static const int orders[] = {2, 4, 9, 60};
    size_t o;
    for (o = 0; o < sizeof orders / sizeof orders[0]; ++o) {
        const int n = orders[o], count = 6, size = n * n;
        /* Random matrices, with number 3 made singular: its row 1 and its column 1
           zero, read by rows or by columns. */
        double* a = values((unsigned)o + 500, VALUES_RANDOM, count * size);
        double* b = values((unsigned)o + 600, VALUES_RANDOM, count * n * 2);
        /* Holds the inverses, and also the products and solutions of count * n * 2 values, because
           n is at least 2. */
        double* got = room(count * size);
        double* want = room(count * size);
        int failed = -1, t, i, j;
        for (j = 0; j < n; ++j)
            a[3 * size + j * n + 1] = a[3 * size + n + j] = 0.0;
        /* Row-major products of each a with the shared b (step 0). */
        check(tarnvell_multiply_many_strided(count, n, n, 2, a, size, n, 1, b, 0, 2, 1, got, n * 2, 2, 1) ==
                  TARNVELL_OK,
              "multiply_many_strided %d failed", n);
        /* b is not advanced with t: with its step of 0 every matrix of the batch was multiplied by
           the same first n * 2 values. */
        for (t = 0; t < count; ++t) {
            double single[2 * 60];
            tarnvell_multiply_strided(n, n, 2, a + t * size, n, 1, b, 2, 1, single, 2, 1);
            check_same_bits(n * 2, got + t * n * 2, single, "multiply_many_strided");
        }
        /* Matrices are counted from 0, so the singular one is reported as 3, not as 4. */
        check(tarnvell_inverse_many_strided(count, n, a, size, n, 1, got, size, n, 1, &failed) ==
                  TARNVELL_SINGULAR,
              "inverse_many_strided %d: not singular", n);
        check(failed == 3, "inverse_many_strided %d: failed at %d, not 3", n, failed);
        /* Only the results ahead of the singular matrix are compared, numbers 0 to 2; nothing is
           asked of those from number 3 on. */
        for (t = 0; t < 3; ++t) {
            tarnvell_inverse_strided(n, n, a + t * size, n, 1, want + t * size, n, 1);
            check_identical(size, got + t * size, want + t * size, "inverse_many_strided");
        }
        /* Without this reset the 3 left by the inverses would satisfy the check even if the next
           call did not write failed. */
        failed = -1;
        /* This time the matrices are read by columns, with strides 1 and n, so the results can be
           compared with tarnvell_solve on the same memory. */
        check(tarnvell_solve_many_strided(count, n, 2, a, size, 1, n, b, 2 * n, 1, n, got, 2 * n, 1, n,
                                          &failed) == TARNVELL_SINGULAR,
              "solve_many_strided %d: not singular", n);
        check(failed == 3, "solve_many_strided %d: failed at %d, not 3", n, failed);
        for (t = 0; t < 3; ++t) {
            tarnvell_solve(n, n, a + t * size, n, 2, b + t * 2 * n, want);
            check_identical(2 * n, got + t * 2 * n, want, "solve_many_strided");
        }
        /* Without the singular one, and failed left alone. */
        for (i = 0; i < n; ++i)
            a[3 * size + i] = (double)(i + 1);
        /* Matrix 3 becomes twice the identity, which is invertible, so the whole batch can
           succeed. */
        for (j = 0; j < n; ++j)
            for (i = 0; i < n; ++i)
                a[3 * size + i + j * n] = i == j ? 2.0 : 0.0;
        /* A call that succeeds must leave the index untouched, so the -1 set here is expected
           back. */
        failed = -1;
        check(tarnvell_inverse_many_strided(count, n, a, size, 1, n, got, size, 1, n, &failed) ==
                      TARNVELL_OK &&
                  failed == -1,
              "inverse_many_strided %d without a singular matrix", n);
        free(a);
        free(b);
        free(got);
        free(want);
    }
}

/* The LU functions on the worked example of docs/exactness.md, stored by rows and
   factored in place, then solved in place; their statuses, and a batch's failing
   index. */
static void lu(void)
{
    /* Overwritten by its own factors. a keeps the same values for the calls that need the matrix
       itself. */
    double m[] = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0}; /* by rows */
    const double a[] = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0};
    /* U is on and above the diagonal, the multipliers are below it. The first row is the pivot row
       (7 8 10) and the multipliers under it are 1/7 and 4/7. Then 2 - 8/7 = 6/7 and 3 - 10/7 =
       11/7, and the last row ends in 1/2 and -1/2. All are rounded as the library's order of
       operations rounds them. */
    const double factors[] = {7.0,
                              8.0,
                              10.0,
                              0x1.2492492492492p-3,
                              0x1.b6db6db6db6dcp-1,
                              0x1.924924924924ap+0,
                              0x1.2492492492492p-1,
                              0x1.0000000000002p-1,
                              -0x1.ffffffffffffap-2};
    /* The identity, then the matrix with rows (1 2) and (2 4). Both are symmetric, so reading by
       rows or by columns makes no difference. */
    const double singular_pair[] = {1.0, 0.0, 0.0, 1.0, 1.0, 2.0, 2.0, 4.0};
    double x[] = {1.0, 2.0, 3.0}, direct[3], det = 0.0, sign = 0.0, logabsdet = 0.0, out[4];
    int pivots[3] = {-1, -1, -1}, failed = -1;
    check(tarnvell_lu_factor(1, 3, 3, m, 0, 3, 1, m, 0, 3, 1, pivots, 0) == TARNVELL_OK,
          "lu_factor in place");
    check_same_bits(9, m, factors, "lu_factor in place, by rows");
    /* Pivot k is the row, counted from 0, exchanged with row k. Step 0 takes 7 from row 2. Step 1
       compares 3/7 with 6/7 and takes row 2 again, and step 2 keeps its own row. */
    check(pivots[0] == 2 && pivots[1] == 2 && pivots[2] == 2, "pivots %d %d %d, want 2 2 2", pivots[0],
          pivots[1], pivots[2]);
    /* Has to run before the next call, which replaces the right side in x by the solution. It
       factors a itself, where lu_solve uses the factors and pivots already in m and pivots. */
    check(tarnvell_solve_lu(1, 3, 3, 1, a, 0, 3, 1, x, 0, 1, 3, direct, 0, 1, 3, NULL) == TARNVELL_OK,
          "solve_lu");
    check(tarnvell_lu_solve(1, 3, 1, m, 0, 3, 1, pivots, 0, x, 0, 1, 3, x, 0, 1, 3, NULL) == TARNVELL_OK,
          "lu_solve in place");
    check_identical(3, x, direct, "lu_solve in place against solve_lu");
    /* Two exchanges leave the sign alone, so the determinant is 7 * 6/7 * (-1/2) = -3. The rounded
       factors make it fall just short of that, and the exact bits of this value are expected. */
    check(tarnvell_det(1, 3, 3, a, 0, 3, 1, &det, 0) == TARNVELL_OK && same_bits(det, -0x1.7fffffffffffcp+1),
          "det %a", det);
    /* The same determinant as a sign of -1 and the logarithm of its size, near log 3 = 1.0986. */
    check(tarnvell_slogdet(1, 3, 3, a, 0, 3, 1, &sign, &logabsdet, 0) == TARNVELL_OK && sign == -1.0 &&
              same_bits(logabsdet, 0x1.193ea7aad0308p+0),
          "slogdet %a %a", sign, logabsdet);

    /* From here on the calls are expected to be refused for their shape or their sizes, so the
       small arrays passed to them need not fit the strides. */
    check(tarnvell_lu_factor(1, 2, 3, a, 0, 1, 2, out, 0, 1, 2, pivots, 0) == TARNVELL_NOT_SQUARE,
          "lu_factor 2x3");
    check(tarnvell_solve_lu(1, 3, 2, 1, a, 0, 1, 3, x, 0, 1, 3, out, 0, 1, 3, NULL) == TARNVELL_NOT_SQUARE,
          "solve_lu 3x2");
    check(tarnvell_det(1, 1, 2, a, 0, 1, 1, &det, 0) == TARNVELL_NOT_SQUARE, "det 1x2");
    check(tarnvell_slogdet(-1, 2, 2, a, 0, 1, 2, &sign, &logabsdet, 0) == TARNVELL_SIZE_OUT_OF_RANGE,
          "slogdet of -1 matrices");
    check(tarnvell_lu_solve(1, -2, 1, m, 0, 1, 3, pivots, 0, x, 0, 1, 3, x, 0, 1, 3, NULL) ==
              TARNVELL_SIZE_OUT_OF_RANGE,
          "lu_solve n = -2");
    /* The second of two matrices is singular: factored all the same, its solution
       not written. */
    check(tarnvell_lu_factor(2, 2, 2, singular_pair, 4, 1, 2, out, 0, 1, 2, pivots, 0) == TARNVELL_OK,
          "lu_factor of a singular matrix");
    /* Both matrices share the right side in x through its step of 0, while the solutions are 2
       apart. The failing index counts from 0, so the second matrix is 1. */
    check(tarnvell_solve_lu(2, 2, 2, 1, singular_pair, 4, 1, 2, x, 0, 1, 2, direct, 2, 1, 2, &failed) ==
                  TARNVELL_SINGULAR &&
              failed == 1,
          "solve_lu batch: failed at %d, not 1", failed);
    /* x still holds the solution of the earlier system, and its first two values were the right
       side. The identity must return them unchanged, which also shows that a singular matrix later
       in the batch does not spoil an earlier solution. */
    check(direct[0] == x[0] && direct[1] == x[1], "the identity's solution");
}

/* The version and the configuration that runs. */
static void identity(void)
{
    /* Room for three int values of up to 11 characters each, two dots and the end of the string,
       36 in all. */
    char want[64];
    sprintf(want, "%d.%d.%d", TARNVELL_VERSION_MAJOR, TARNVELL_VERSION_MINOR, TARNVELL_VERSION_PATCH);
    check(strcmp(tarnvell_version(), want) == 0, "version %s, the header's %s", tarnvell_version(), want);
    check(tarnvell_configuration() != NULL && tarnvell_configuration()[0] != '\0', "no configuration name");
}

int main(int argc, char** argv)
{
    /* The names are the arguments the program accepts, one group per run. A new group is only
       reachable once it is listed here. */
    static const struct {
        const char* name;
        void (*run)(void);
    } groups[] = {
        {"messages", messages},
        {"statuses", statuses},
        {"layout", layout},
        {"products_and_vectors", products_and_vectors},
        {"inverses_and_solutions", inverses_and_solutions},
        {"batched", batched},
        {"empty", empty},
        {"strided", strided},
        {"strided_batched", strided_batched},
        {"identity", identity},
        {"lu", lu},
    };
    size_t i;
    /* With any number of arguments other than one the loop does not start, and control falls
       through to the usage message. */
    for (i = 0; argc == 2 && i < sizeof groups / sizeof groups[0]; ++i)
        if (strcmp(argv[1], groups[i].name) == 0) {
            groups[i].run();
            return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    /* A false condition makes check print the usage. The exit status is a failure here in any
       case, so a misspelled group name cannot pass as a successful test. */
    check(0, "usage: %s <group>, no group named %s", argv[0], argc == 2 ? argv[1] : "(none)");
    return EXIT_FAILURE;
}
