/// \file
/// Tarnvell's C interface: the library's operations over caller-owned arrays.
///
/// A matrix is `rows * cols` doubles stored by columns, one column after another
/// (element (i, j) at `data[i + j * rows]`), the library's own order; a vector is
/// `n` doubles. Sizes are `int`, as in the C++ library. Every result has exactly the
/// bits of the C++ library's operation on the same operands, since it is computed
/// by the same calls; results are written into arrays the caller provides, which
/// must not overlap the operands.
///
/// Every function returns a ::tarnvell_status and never exits, prints or throws:
/// the operands' shapes are checked before any computation, and a failed call
/// leaves the result array's contents unspecified. A pointer may be null only where
/// its array holds no element.
///
/// Costs: besides the operation's own, each call copies its operands into the
/// library's types and its result out, O(elements), with those copies'
/// allocations (a batched solve makes one set of operands for all its systems).
/// Inverses read the operand in the caller's array, and small ones (those the
/// library inverts row by row) write the result there too, with no copy.
/// Calls keep no state: any number may run at once on different threads, on arrays
/// that no other thread writes meanwhile.
///
/// The library is linked as `tarnvell_c` (CMake `Tarnvell::TarnvellC`,
/// pkg-config `tarnvell-c`).
#ifndef TARNVELL_TARNVELL_H
#define TARNVELL_TARNVELL_H

/// \def TARNVELL_C_API
/// Marks what the C interface's shared library exports (and, on Windows, what
/// callers import).
#if defined(_WIN32)
#if defined(TARNVELL_BUILDING_C_LIBRARY)
#define TARNVELL_C_API __declspec(dllexport)
#else
#define TARNVELL_C_API __declspec(dllimport)
#endif
#else
#define TARNVELL_C_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/// What a call of the C interface reports.
typedef enum tarnvell_status {
    /// The result is written.
    TARNVELL_OK = 0,
    /// A pivot was exactly zero: the matrix is singular ("Division the line by zero").
    TARNVELL_SINGULAR = 1,
    /// The matrix to invert or solve with is not square ("The inversion of the
    /// rectangle matrix").
    TARNVELL_NOT_SQUARE = 2,
    /// The operands' sizes do not fit together.
    TARNVELL_SIZES_DIFFER = 3,
    /// A size is negative, or an array's size in bytes (its element count times
    /// sizeof(double)) exceeds PTRDIFF_MAX, the most any array can have.
    TARNVELL_SIZE_OUT_OF_RANGE = 4,
    /// Memory for the operation could not be allocated; nothing is leaked.
    TARNVELL_OUT_OF_MEMORY = 5
} tarnvell_status;

/// The message of a status: the library's exact text for ::TARNVELL_SINGULAR and
/// ::TARNVELL_NOT_SQUARE, a text of this interface's own for the others, and
/// "unknown status" for a value that is none of them. A constant string. O(1).
TARNVELL_C_API const char* tarnvell_status_message(int status);

/// result (a_rows x b_cols) = a (a_rows x a_cols) times b (b_rows x b_cols), the
/// C++ `Matrix * Matrix`. a_cols != b_rows: ::TARNVELL_SIZES_DIFFER.
/// O(a_rows * a_cols * b_cols).
TARNVELL_C_API tarnvell_status tarnvell_multiply(int a_rows, int a_cols, const double* a, int b_rows,
                                                 int b_cols, const double* b, double* result);

/// result (a_rows) = a (a_rows x a_cols) times the vector x (x_size), the C++
/// `Matrix * Vector`. a_cols != x_size: ::TARNVELL_SIZES_DIFFER. O(a_rows * a_cols).
TARNVELL_C_API tarnvell_status tarnvell_multiply_vector(int a_rows, int a_cols, const double* a, int x_size,
                                                        const double* x, double* result);

/// result (n x n) = the inverse of a (rows x cols), the C++ `~Matrix`. Not square:
/// ::TARNVELL_NOT_SQUARE; a zero pivot: ::TARNVELL_SINGULAR. O(n^3).
TARNVELL_C_API tarnvell_status tarnvell_inverse(int rows, int cols, const double* a, double* result);

/// result (n x b_cols) = the inverse of a (rows x cols) times b (b_rows x b_cols),
/// each column as the C++ `SystemEq::SolveSystem` with that column as its right
/// side; b_cols = 1 is a vector. Not square: ::TARNVELL_NOT_SQUARE; b_rows != n:
/// ::TARNVELL_SIZES_DIFFER; a zero pivot: ::TARNVELL_SINGULAR. O(n^3 + n^2 b_cols).
TARNVELL_C_API tarnvell_status tarnvell_solve(int rows, int cols, const double* a, int b_rows, int b_cols,
                                              const double* b, double* result);

/// *result = the dot product of x (x_size) and y (y_size), the C++
/// `Vector * Vector`. Sizes differ: ::TARNVELL_SIZES_DIFFER. O(n).
TARNVELL_C_API tarnvell_status tarnvell_dot(int x_size, const double* x, int y_size, const double* y,
                                            double* result);

/// *result = the Euclidean norm of x (size), the C++ `Vector::norma`. O(n).
TARNVELL_C_API tarnvell_status tarnvell_norm(int size, const double* x, double* result);

/// *result = the cosine of the angle between x (x_size) and y (y_size), the C++
/// `V_cos`. Sizes differ: ::TARNVELL_SIZES_DIFFER. O(n).
TARNVELL_C_API tarnvell_status tarnvell_cosine(int x_size, const double* x, int y_size, const double* y,
                                               double* result);

/// The inverses of count n x n matrices laid one after another in a (count * n * n
/// doubles), written one after another to result, each with the bits of
/// ::tarnvell_inverse on that matrix alone. A zero pivot in any matrix:
/// ::TARNVELL_SINGULAR for the whole call. O(count * n^3).
TARNVELL_C_API tarnvell_status tarnvell_inverse_many(int count, int n, const double* a, double* result);

/// For count systems laid one after another: the n x n matrices in a, the n x b_cols
/// right sides in b, the n x b_cols solutions written to result, each with the bits
/// of ::tarnvell_solve on that system alone. A zero pivot in any matrix:
/// ::TARNVELL_SINGULAR for the whole call. O(count * (n^3 + n^2 b_cols)).
TARNVELL_C_API tarnvell_status tarnvell_solve_many(int count, int n, const double* a, int b_cols,
                                                   const double* b, double* result);

#ifdef __cplusplus
}
#endif

#endif
