/// \file
/// Tarnvell's C interface: the library's operations over caller-owned arrays.
///
/// Two forms of each operation:
/// - the plain functions of version 1.1 take a matrix as `rows * cols` doubles
///   stored by columns, one column after another (element (i, j) at
///   `data[i + j * rows]`), and a vector as `n` contiguous doubles;
/// - the `_strided` functions of version 1.2 read and write arrays in place in any
///   layout: element (i, j) of a matrix at `data[i * row_stride + j * col_stride]`
///   and element i of a vector at `data[i * stride]`, strides counted in doubles,
///   negative or zero allowed for operands. So a row-major array is
///   (`row_stride` = cols, `col_stride` = 1), a column-major one (1, rows), its
///   transpose the same memory with the strides swapped, a submatrix the parent's
///   strides from its first element's address. A batch adds the distance between
///   consecutive matrices (`step`, 0 repeating one operand).
///
/// Every result has exactly the bits of the C++ library's operation on the same
/// values, whatever the layout, since the same operations compute it. Results are
/// written into arrays the caller provides, which must not overlap the operands,
/// and whose elements must be distinct.
///
/// Every function returns a ::tarnvell_status and never exits, prints or throws:
/// the shapes are checked before any computation; a failed call leaves the result
/// array's contents unspecified. A pointer may be null only where its array holds
/// no element. A call whose result holds no element returns at once (a solution
/// without right sides too, whatever the matrix), and one whose operands hold none
/// writes the empty sums' +0.0: neither allocates anything.
///
/// Costs: the operation's own. Operands are read in place where the kernels can
/// read their layout; the product's packing copies what it needs, and an inverse
/// above the small sizes takes a column-major copy of an operand (or result) whose
/// columns are not contiguous. All working storage is computed and allocated
/// before the computation, so a call that cannot have it fails at once with
/// ::TARNVELL_OUT_OF_MEMORY, keeping nothing.
/// Calls keep no state: any number may run at once on different threads, on arrays
/// that no other thread writes meanwhile.
///
/// The library is linked as `tarnvell_c` (CMake `Tarnvell::TarnvellC`,
/// pkg-config `tarnvell-c`); its symbols carry the versions TARNVELL_C_1.1 and
/// TARNVELL_C_1.2.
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

#include <stddef.h>

// The library's version, as the C++ header tarnvell/version.hpp gives it (the
// build checks that they agree).
#ifndef TARNVELL_VERSION_MAJOR
/// Major version: releases with the same major version are compatible.
#define TARNVELL_VERSION_MAJOR 1
/// Minor version: grows with additions that keep compatibility.
#define TARNVELL_VERSION_MINOR 2
/// Patch version: grows with fixes.
#define TARNVELL_VERSION_PATCH 0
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
    TARNVELL_OUT_OF_MEMORY = 5,
    /// The library failed in a way none of the others names; a fault to report.
    TARNVELL_INTERNAL_ERROR = 6,
    /// A Cholesky step's pivot was not greater than zero, or was NaN: the matrix is
    /// not symmetric positive definite ("not positive definite").
    TARNVELL_NOT_POSITIVE_DEFINITE = 7,
    /// A diagonal entry of the QR factorization's R is exactly zero: the columns are
    /// not independent, or there are more columns than rows ("rank deficient").
    TARNVELL_RANK_DEFICIENT = 8
} tarnvell_status;

/// The library's version, "MAJOR.MINOR.PATCH" of the library that runs (which may
/// be newer than the header the caller was compiled with). A constant string. O(1).
TARNVELL_C_API const char* tarnvell_version(void);

/// The name of the configuration (kernels and tuning) chosen for this CPU, such as
/// "avx2", "zen5" or "portable"; the results are the same under every one. A
/// constant string. O(1) after the first call.
TARNVELL_C_API const char* tarnvell_configuration(void);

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

/// c (m x n) = a (m x k) times b (k x n), each in any layout, as ::tarnvell_multiply.
/// O(m * k * n).
TARNVELL_C_API tarnvell_status tarnvell_multiply_strided(int m, int k, int n, const double* a,
                                                         ptrdiff_t a_row_stride, ptrdiff_t a_col_stride,
                                                         const double* b, ptrdiff_t b_row_stride,
                                                         ptrdiff_t b_col_stride, double* c,
                                                         ptrdiff_t c_row_stride, ptrdiff_t c_col_stride);

/// y (rows) = a (rows x cols) times x (cols), as ::tarnvell_multiply_vector.
/// O(rows * cols).
TARNVELL_C_API tarnvell_status tarnvell_multiply_vector_strided(int rows, int cols, const double* a,
                                                                ptrdiff_t a_row_stride,
                                                                ptrdiff_t a_col_stride, const double* x,
                                                                ptrdiff_t x_stride, double* y,
                                                                ptrdiff_t y_stride);

/// r (n x n) = the inverse of a (rows x cols), as ::tarnvell_inverse. Not square:
/// ::TARNVELL_NOT_SQUARE; a zero pivot: ::TARNVELL_SINGULAR. O(n^3).
TARNVELL_C_API tarnvell_status tarnvell_inverse_strided(int rows, int cols, const double* a,
                                                        ptrdiff_t a_row_stride, ptrdiff_t a_col_stride,
                                                        double* r, ptrdiff_t r_row_stride,
                                                        ptrdiff_t r_col_stride);

/// x (n x k) = the inverse of a (rows x cols) times b (n x k), as ::tarnvell_solve.
/// Not square: ::TARNVELL_NOT_SQUARE; a zero pivot: ::TARNVELL_SINGULAR.
/// O(n^3 + n^2 k).
TARNVELL_C_API tarnvell_status tarnvell_solve_strided(int rows, int cols, int k, const double* a,
                                                      ptrdiff_t a_row_stride, ptrdiff_t a_col_stride,
                                                      const double* b, ptrdiff_t b_row_stride,
                                                      ptrdiff_t b_col_stride, double* x,
                                                      ptrdiff_t x_row_stride, ptrdiff_t x_col_stride);

/// *result = the dot product of x and y (n each), as ::tarnvell_dot. O(n).
TARNVELL_C_API tarnvell_status tarnvell_dot_strided(int n, const double* x, ptrdiff_t x_stride,
                                                    const double* y, ptrdiff_t y_stride, double* result);

/// *result = the Euclidean norm of x (n), as ::tarnvell_norm. O(n).
TARNVELL_C_API tarnvell_status tarnvell_norm_strided(int n, const double* x, ptrdiff_t x_stride,
                                                     double* result);

/// *result = the cosine of the angle between x and y (n each), as
/// ::tarnvell_cosine. O(n).
TARNVELL_C_API tarnvell_status tarnvell_cosine_strided(int n, const double* x, ptrdiff_t x_stride,
                                                       const double* y, ptrdiff_t y_stride, double* result);

/// For t from 0 to count - 1: the product of the m x k matrix at a + t * a_step and
/// the k x n matrix at b + t * b_step, written to the m x n matrix at
/// c + t * c_step, each as ::tarnvell_multiply_strided on that pair alone; the way
/// of computing is chosen once for all. O(count * m * k * n).
TARNVELL_C_API tarnvell_status tarnvell_multiply_many_strided(
    int count, int m, int k, int n, const double* a, ptrdiff_t a_step, ptrdiff_t a_row_stride,
    ptrdiff_t a_col_stride, const double* b, ptrdiff_t b_step, ptrdiff_t b_row_stride, ptrdiff_t b_col_stride,
    double* c, ptrdiff_t c_step, ptrdiff_t c_row_stride, ptrdiff_t c_col_stride);

/// For t from 0 to count - 1: the inverse of the n x n matrix at a + t * a_step
/// written to the one at r + t * r_step, each as ::tarnvell_inverse_strided. At the
/// first singular matrix: ::TARNVELL_SINGULAR, with its index in *failed (when
/// failed is not null), the earlier inverses written. O(count * n^3).
TARNVELL_C_API tarnvell_status tarnvell_inverse_many_strided(int count, int n, const double* a,
                                                             ptrdiff_t a_step, ptrdiff_t a_row_stride,
                                                             ptrdiff_t a_col_stride, double* r,
                                                             ptrdiff_t r_step, ptrdiff_t r_row_stride,
                                                             ptrdiff_t r_col_stride, int* failed);

/// For t from 0 to count - 1: the solution of the system of the n x n matrix at
/// a + t * a_step and the n x k right sides at b + t * b_step, written to the n x k
/// matrix at x + t * x_step, each as ::tarnvell_solve_strided. At the first singular
/// matrix: ::TARNVELL_SINGULAR, with its index in *failed (when failed is not
/// null), the earlier solutions written. O(count * (n^3 + n^2 k)).
TARNVELL_C_API tarnvell_status tarnvell_solve_many_strided(
    int count, int n, int k, const double* a, ptrdiff_t a_step, ptrdiff_t a_row_stride,
    ptrdiff_t a_col_stride, const double* b, ptrdiff_t b_step, ptrdiff_t b_row_stride, ptrdiff_t b_col_stride,
    double* x, ptrdiff_t x_step, ptrdiff_t x_row_stride, ptrdiff_t x_col_stride, int* failed);

/* Factorizations. Each function below works on count matrices at once (count = 1
   for one), matrix t of an operand at its pointer + t * its step, with element
   (i, j) at i * row_stride + j * col_stride from there (strides and steps count
   elements and may be negative; a step of 0 repeats one operand). Each matrix's
   result has the bits of the call on that matrix alone, whatever count is, and
   the bits docs/exactness.md gives for the operation. A result must not overlap an
   operand unless the function says so. At the first matrix that fails (singular,
   not positive definite or rank deficient), the call returns its status with the
   matrix's index in *failed (when failed is not null); the earlier results are
   written, the later ones are not. Shapes are checked before any arithmetic.
   Pivot indices are 0-based: pivots[k] is the row exchanged with row k at step k,
   as LAPACK's ipiv minus one. */

/// LU factorization with partial pivoting of each n x n matrix a: lu holds L below
/// its diagonal (L's unit diagonal is not stored) and U on and above it, with
/// P a = L U for the row exchanges in pivots (n ints per matrix, at
/// pivots + t * pivots_step). A matrix that is singular is factored all the same
/// (U has a zero on its diagonal; nothing is divided by it); the call returns
/// ::TARNVELL_OK. Not square: ::TARNVELL_NOT_SQUARE. lu may be a itself (same pointer, strides and step): the
/// factorization is then made in place. O(count * 2n^3 / 3).
TARNVELL_C_API tarnvell_status tarnvell_lu_factor(int count, int rows, int cols, const double* a,
                                                  ptrdiff_t a_step, ptrdiff_t a_row_stride,
                                                  ptrdiff_t a_col_stride, double* lu, ptrdiff_t lu_step,
                                                  ptrdiff_t lu_row_stride, ptrdiff_t lu_col_stride,
                                                  int* pivots, ptrdiff_t pivots_step);

/// x (n x k) = the solution of a x = b for the factorization of a in lu and pivots,
/// as ::tarnvell_lu_factor writes them. A zero on U's diagonal: ::TARNVELL_SINGULAR,
/// that matrix's x not written; a pivot index outside 0 to n - 1:
/// ::TARNVELL_SIZE_OUT_OF_RANGE. x may be b itself (solved in place).
/// O(count * 2n^2 k).
TARNVELL_C_API tarnvell_status tarnvell_lu_solve(int count, int n, int k, const double* lu, ptrdiff_t lu_step,
                                                 ptrdiff_t lu_row_stride, ptrdiff_t lu_col_stride,
                                                 const int* pivots, ptrdiff_t pivots_step, const double* b,
                                                 ptrdiff_t b_step, ptrdiff_t b_row_stride,
                                                 ptrdiff_t b_col_stride, double* x, ptrdiff_t x_step,
                                                 ptrdiff_t x_row_stride, ptrdiff_t x_col_stride, int* failed);

/// x (n x k) = the solution of a x = b through the LU factorization of a: the bits
/// of ::tarnvell_lu_factor then ::tarnvell_lu_solve, with the factors kept in the
/// call's own working storage. Not square: ::TARNVELL_NOT_SQUARE; a zero pivot:
/// ::TARNVELL_SINGULAR. x may be b itself. O(count * (2n^3 / 3 + 2n^2 k)).
TARNVELL_C_API tarnvell_status tarnvell_solve_lu(int count, int rows, int cols, int k, const double* a,
                                                 ptrdiff_t a_step, ptrdiff_t a_row_stride,
                                                 ptrdiff_t a_col_stride, const double* b, ptrdiff_t b_step,
                                                 ptrdiff_t b_row_stride, ptrdiff_t b_col_stride, double* x,
                                                 ptrdiff_t x_step, ptrdiff_t x_row_stride,
                                                 ptrdiff_t x_col_stride, int* failed);

/// det[t * det_step] = the determinant of each n x n matrix a, from its LU
/// factorization: 0 for a singular one. Not square: ::TARNVELL_NOT_SQUARE.
/// O(count * 2n^3 / 3).
TARNVELL_C_API tarnvell_status tarnvell_det(int count, int rows, int cols, const double* a, ptrdiff_t a_step,
                                            ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, double* det,
                                            ptrdiff_t det_step);

/// sign[t * step] and logabsdet[t * step]: the determinant of each n x n matrix a
/// as sign * exp(logabsdet), sign being 1, -1 or (for a singular matrix) 0 with
/// logabsdet -inf. The logarithm is the library's own, the same bits everywhere.
/// Not square: ::TARNVELL_NOT_SQUARE. O(count * 2n^3 / 3).
TARNVELL_C_API tarnvell_status tarnvell_slogdet(int count, int rows, int cols, const double* a,
                                                ptrdiff_t a_step, ptrdiff_t a_row_stride,
                                                ptrdiff_t a_col_stride, double* sign, double* logabsdet,
                                                ptrdiff_t step);

/// l (n x n) = the Cholesky factor of each symmetric positive definite matrix a,
/// a = l l^T with l lower triangular, read from a's lower triangle only (as numpy
/// reads it: whatever the upper triangle holds, NaN included, changes nothing); l's
/// upper triangle is written +0.0. Not square: ::TARNVELL_NOT_SQUARE; a pivot not
/// greater than zero, or NaN: ::TARNVELL_NOT_POSITIVE_DEFINITE, with the matrix's
/// index in *failed (the failing matrix's l then holds no factor). l may be a
/// itself (same pointer, strides and step): the factorization is then made in
/// place. O(count * n^3 / 3); above 16 x 16 the product's packing buffers, and a
/// copy of the matrix when l's columns are not contiguous (a row stride other than 1),
/// in one allocation made once for the batch.
TARNVELL_C_API tarnvell_status tarnvell_cholesky(int count, int rows, int cols, const double* a,
                                                 ptrdiff_t a_step, ptrdiff_t a_row_stride,
                                                 ptrdiff_t a_col_stride, double* l, ptrdiff_t l_step,
                                                 ptrdiff_t l_row_stride, ptrdiff_t l_col_stride, int* failed);

/// x (n x k) = the solution of a x = b for the Cholesky factor l of a, as
/// ::tarnvell_cholesky writes it (its lower triangle read): l y = b, then
/// l^T x = y. x may be b itself (solved in place). The factor's diagonal is not
/// checked: a zero on it gives infinities or NaN, not a status. O(count * 2n^2 k),
/// no allocation.
TARNVELL_C_API tarnvell_status tarnvell_cholesky_solve(int count, int n, int k, const double* l,
                                                       ptrdiff_t l_step, ptrdiff_t l_row_stride,
                                                       ptrdiff_t l_col_stride, const double* b,
                                                       ptrdiff_t b_step, ptrdiff_t b_row_stride,
                                                       ptrdiff_t b_col_stride, double* x, ptrdiff_t x_step,
                                                       ptrdiff_t x_row_stride, ptrdiff_t x_col_stride);

/// Householder QR factorization of each m x n matrix a, in LAPACK's compact form:
/// qr holds R on and above its diagonal and, below it, the reflectors' vectors
/// (each with an implicit 1 on the diagonal); tau (min(m, n) per matrix, at
/// tau + t * tau_step) their factors, Q = H_0 H_1 ... with H_k = I - tau_k v_k v_k^T.
/// qr may be a itself. Never fails on a dependent column (R then has a zero on its
/// diagonal). O(count * 2n^2 (m - n / 3)).
TARNVELL_C_API tarnvell_status tarnvell_qr(int count, int m, int n, const double* a, ptrdiff_t a_step,
                                           ptrdiff_t a_row_stride, ptrdiff_t a_col_stride, double* qr,
                                           ptrdiff_t qr_step, ptrdiff_t qr_row_stride,
                                           ptrdiff_t qr_col_stride, double* tau, ptrdiff_t tau_step);

/// c (m x p) = Q c, or Q^T c when transpose is not 0, in place, for the Q of the
/// factorization of an m x n matrix in qr and tau (as ::tarnvell_qr writes them).
/// O(count * 4 m p min(m, n)).
TARNVELL_C_API tarnvell_status tarnvell_qr_multiply(int count, int m, int n, const double* qr,
                                                    ptrdiff_t qr_step, ptrdiff_t qr_row_stride,
                                                    ptrdiff_t qr_col_stride, const double* tau,
                                                    ptrdiff_t tau_step, int transpose, int p, double* c,
                                                    ptrdiff_t c_step, ptrdiff_t c_row_stride,
                                                    ptrdiff_t c_col_stride);

/// x (n x k) = the least-squares solution of a x = b for each m x n matrix a with
/// m >= n, through its QR factorization: x minimizes the 2-norm of each column of
/// a x - b. residuals (k per matrix, at residuals + t * residuals_step; may be
/// null) = each column's residual sum of squares. A zero on R's diagonal, or
/// m < n: ::TARNVELL_RANK_DEFICIENT (no minimum-norm solution is computed).
/// O(count * (2n^2 (m - n / 3) + 4 m n k)).
TARNVELL_C_API tarnvell_status tarnvell_lstsq(int count, int m, int n, int k, const double* a,
                                              ptrdiff_t a_step, ptrdiff_t a_row_stride,
                                              ptrdiff_t a_col_stride, const double* b, ptrdiff_t b_step,
                                              ptrdiff_t b_row_stride, ptrdiff_t b_col_stride, double* x,
                                              ptrdiff_t x_step, ptrdiff_t x_row_stride,
                                              ptrdiff_t x_col_stride, double* residuals,
                                              ptrdiff_t residuals_step, int* failed);

#ifdef __cplusplus
}
#endif

#endif
