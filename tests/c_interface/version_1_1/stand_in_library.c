/* Stand-ins for version 1.1 of the C interface's library, without symbol versions:
   what a program built against 1.1 was linked with. Only their names matter: the
   program runs against the current library, and a call that reached a stand-in
   would fail. */
#include "tarnvell.h"

const char* tarnvell_status_message(int status)
{
    (void)status;
    return "stand-in";
}

tarnvell_status tarnvell_multiply(int a_rows, int a_cols, const double* a, int b_rows, int b_cols,
                                  const double* b, double* result)
{
    (void)a_rows;
    (void)a_cols;
    (void)a;
    (void)b_rows;
    (void)b_cols;
    (void)b;
    (void)result;
    return TARNVELL_OUT_OF_MEMORY;
}

tarnvell_status tarnvell_multiply_vector(int a_rows, int a_cols, const double* a, int x_size, const double* x,
                                         double* result)
{
    (void)a_rows;
    (void)a_cols;
    (void)a;
    (void)x_size;
    (void)x;
    (void)result;
    return TARNVELL_OUT_OF_MEMORY;
}

tarnvell_status tarnvell_inverse(int rows, int cols, const double* a, double* result)
{
    (void)rows;
    (void)cols;
    (void)a;
    (void)result;
    return TARNVELL_OUT_OF_MEMORY;
}

tarnvell_status tarnvell_solve(int rows, int cols, const double* a, int b_rows, int b_cols, const double* b,
                               double* result)
{
    (void)rows;
    (void)cols;
    (void)a;
    (void)b_rows;
    (void)b_cols;
    (void)b;
    (void)result;
    return TARNVELL_OUT_OF_MEMORY;
}

tarnvell_status tarnvell_dot(int x_size, const double* x, int y_size, const double* y, double* result)
{
    (void)x_size;
    (void)x;
    (void)y_size;
    (void)y;
    (void)result;
    return TARNVELL_OUT_OF_MEMORY;
}

tarnvell_status tarnvell_norm(int size, const double* x, double* result)
{
    (void)size;
    (void)x;
    (void)result;
    return TARNVELL_OUT_OF_MEMORY;
}

tarnvell_status tarnvell_cosine(int x_size, const double* x, int y_size, const double* y, double* result)
{
    (void)x_size;
    (void)x;
    (void)y_size;
    (void)y;
    (void)result;
    return TARNVELL_OUT_OF_MEMORY;
}

tarnvell_status tarnvell_inverse_many(int count, int n, const double* a, double* result)
{
    (void)count;
    (void)n;
    (void)a;
    (void)result;
    return TARNVELL_OUT_OF_MEMORY;
}

tarnvell_status tarnvell_solve_many(int count, int n, const double* a, int b_cols, const double* b,
                                    double* result)
{
    (void)count;
    (void)n;
    (void)a;
    (void)b_cols;
    (void)b;
    (void)result;
    return TARNVELL_OUT_OF_MEMORY;
}
