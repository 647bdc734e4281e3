// Each signed form of a multiply and an add, in loops the compiler vectorises and on
// single values: built with contraction allowed, the object the fused multiply-add
// scan must refuse. It goes into no library and no program.
void multiply_add(double* __restrict y, const double* __restrict a, const double* __restrict x)
{
    for (int i = 0; i < 64; ++i)
        y[i] = a[i] * x[i] + y[i];
}

void multiply_subtract(double* __restrict y, const double* __restrict a, const double* __restrict x)
{
    for (int i = 0; i < 64; ++i)
        y[i] = a[i] * x[i] - y[i];
}

void subtract_product(double* __restrict y, const double* __restrict a, const double* __restrict x)
{
    for (int i = 0; i < 64; ++i)
        y[i] = y[i] - a[i] * x[i];
}

void negated_product_minus(double* __restrict y, const double* __restrict a, const double* __restrict x)
{
    for (int i = 0; i < 64; ++i)
        y[i] = -(a[i] * x[i]) - y[i];
}

void negated_multiply_add(double* __restrict y, const double* __restrict a, const double* __restrict x)
{
    for (int i = 0; i < 64; ++i)
        y[i] = -(a[i] * x[i] + y[i]);
}

void negated_multiply_subtract(double* __restrict y, const double* __restrict a, const double* __restrict x)
{
    for (int i = 0; i < 64; ++i)
        y[i] = -(a[i] * x[i] - y[i]);
}

double one_multiply_add(double a, double b, double c) { return a * b + c; }
double one_multiply_subtract(double a, double b, double c) { return a * b - c; }
double one_subtract_product(double a, double b, double c) { return c - a * b; }
double one_negated_product_minus(double a, double b, double c) { return -(a * b) - c; }
double one_negated_multiply_add(double a, double b, double c) { return -(a * b + c); }
double one_negated_multiply_subtract(double a, double b, double c) { return -(a * b - c); }
