/// \file
/// The factorizations of Tarnvell's C interface for C++ programs: LU, determinants,
/// Cholesky, QR and least squares on column-major matrices held by value, each
/// result returned, each failure thrown as one exception type.
///
/// Header-only over the C interface's library: a program that includes it links
/// `tarnvell_c` (CMake `Tarnvell::TarnvellC`, pkg-config `tarnvell-c`), not the C++
/// library. Every result has exactly the bits of the C function it calls
/// (tarnvell.h), which docs/exactness.md gives operation by operation.
///
/// Shapes are checked before any arithmetic. A failure throws Error, carrying the
/// C function's ::tarnvell_status and ::tarnvell_status_message's text; the
/// operands keep their values. Results are allocated before the call:
/// std::bad_alloc passes to the caller. Costs are those of the C functions, plus a
/// copy of each result (O(size)).
#ifndef TARNVELL_FACTORIZATIONS_HPP
#define TARNVELL_FACTORIZATIONS_HPP

#include <tarnvell/tarnvell.h>

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarnvell {
/// The factorizations over the C interface (see the file's description).
namespace factorizations {

/// A failed call: the status and its message.
class Error : public std::runtime_error {
public:
    /// The failure of status, whose what() is tarnvell_status_message(status).
    explicit Error(tarnvell_status status) : std::runtime_error(tarnvell_status_message(status)), code(status)
    {}
    /// The C function's status, never ::TARNVELL_OK.
    tarnvell_status status() const noexcept { return code; }

private:
    tarnvell_status code;
};

/// A rows x cols matrix of doubles stored by columns: element (i, j) at
/// values[i + j * rows]. The functions below take values to hold rows * cols
/// elements, as the constructors make it.
struct Dense {
    int rows = 0;               ///< number of rows
    int cols = 0;               ///< number of columns
    std::vector<double> values; ///< the elements, column after column

    /// The 0 x 0 matrix.
    Dense() = default;
    /// rows x cols elements, all +0.0. Negative sizes: Error
    /// (::TARNVELL_SIZE_OUT_OF_RANGE). O(rows * cols).
    Dense(int rows, int cols) : Dense(rows, cols, std::vector<double>(element_count(rows, cols))) {}
    /// rows x cols elements taken from values, column after column. Negative sizes:
    /// Error (::TARNVELL_SIZE_OUT_OF_RANGE); values of another size than
    /// rows * cols: Error (::TARNVELL_SIZES_DIFFER). O(1).
    Dense(int rows, int cols, std::vector<double> values) : rows(rows), cols(cols), values(std::move(values))
    {
        if (this->values.size() != element_count(rows, cols))
            throw Error(TARNVELL_SIZES_DIFFER);
    }

    /// Element (i, j), unchecked. O(1).
    double& operator()(int i, int j) { return values[index(i, j)]; }
    /// Element (i, j), unchecked. O(1).
    double operator()(int i, int j) const { return values[index(i, j)]; }
    /// The first element (null when there is none). O(1).
    double* data() noexcept { return values.empty() ? nullptr : values.data(); }
    /// The first element (null when there is none). O(1).
    const double* data() const noexcept { return values.empty() ? nullptr : values.data(); }

private:
    static std::size_t element_count(int rows, int cols)
    {
        if (rows < 0 || cols < 0)
            throw Error(TARNVELL_SIZE_OUT_OF_RANGE);
        return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    }
    std::size_t index(int i, int j) const
    {
        return static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * static_cast<std::size_t>(rows);
    }
};

/// An LU factorization with partial pivoting, as ::tarnvell_lu_factor writes it.
struct LU {
    Dense lu;                ///< L below the diagonal (its unit diagonal not stored), U on and above it
    std::vector<int> pivots; ///< pivots[k]: the row exchanged with row k at step k (0-based)
};

/// A Householder QR factorization, as ::tarnvell_qr writes it.
struct QR {
    Dense qr;                ///< R on and above the diagonal, the reflectors' vectors below it
    std::vector<double> tau; ///< the reflectors' factors, min(rows, cols) of them
};

/// The determinant as sign * exp(logabsdet).
struct SignLogDet {
    double sign;      ///< 1, -1, or 0 for a singular matrix (NaN where a pivot is NaN)
    double logabsdet; ///< the natural logarithm of the determinant's magnitude; -inf when singular
};

/// A least-squares solution and its residuals.
struct LeastSquares {
    Dense x;                       ///< cols x k: the solution, column c minimizing |a x_c - b_c|
    std::vector<double> residuals; ///< k values: each column's residual sum of squares
};

/// What the functions share; no part of the interface.
namespace detail {

/// Throws Error for a status other than ::TARNVELL_OK.
inline void check(tarnvell_status status)
{
    if (status != TARNVELL_OK)
        throw Error(status);
}

/// The column stride of m's column-major storage.
inline std::ptrdiff_t ld(const Dense& m) { return m.rows; }

/// Throws Error (::TARNVELL_SIZES_DIFFER) unless m has rows rows: the C functions
/// that take one n read every operand as n rows.
inline void check_rows(const Dense& m, int rows)
{
    if (m.rows != rows)
        throw Error(TARNVELL_SIZES_DIFFER);
}

/// Throws Error (::TARNVELL_NOT_SQUARE) unless m is square.
inline void check_square(const Dense& m)
{
    if (m.rows != m.cols)
        throw Error(TARNVELL_NOT_SQUARE);
}

} // namespace detail

/// The LU factorization with partial pivoting of the square matrix a, P a = L U.
/// A singular matrix is factored all the same (U has a zero on its diagonal). Not
/// square: Error (::TARNVELL_NOT_SQUARE). O(2n^3 / 3).
inline LU lu_factor(const Dense& a)
{
    LU f{Dense(a.rows, a.cols), std::vector<int>(static_cast<std::size_t>(a.rows))};
    detail::check(tarnvell_lu_factor(1, a.rows, a.cols, a.data(), 0, 1, detail::ld(a), f.lu.data(), 0, 1,
                                     detail::ld(f.lu), f.pivots.empty() ? nullptr : f.pivots.data(), 0));
    return f;
}

/// x (n x k) with a x = b, from a's factorization f as lu_factor returns it. A zero
/// on U's diagonal: Error (::TARNVELL_SINGULAR); f.lu not square: Error
/// (::TARNVELL_NOT_SQUARE); b without n rows, or pivots not n: Error
/// (::TARNVELL_SIZES_DIFFER). O(2n^2 k).
inline Dense lu_solve(const LU& f, const Dense& b)
{
    detail::check_square(f.lu);
    detail::check_rows(b, f.lu.rows);
    if (f.pivots.size() != static_cast<std::size_t>(f.lu.rows))
        throw Error(TARNVELL_SIZES_DIFFER);
    Dense x(b.rows, b.cols);
    detail::check(tarnvell_lu_solve(1, f.lu.rows, b.cols, f.lu.data(), 0, 1, detail::ld(f.lu),
                                    f.pivots.empty() ? nullptr : f.pivots.data(), 0, b.data(), 0, 1,
                                    detail::ld(b), x.data(), 0, 1, detail::ld(x), nullptr));
    return x;
}

/// x (n x k) with a x = b, through a's LU factorization: the bits of lu_factor
/// then lu_solve. Not square: Error (::TARNVELL_NOT_SQUARE); b without n rows:
/// Error (::TARNVELL_SIZES_DIFFER); a zero pivot: Error (::TARNVELL_SINGULAR).
/// O(2n^3 / 3 + 2n^2 k).
inline Dense solve(const Dense& a, const Dense& b)
{
    detail::check_square(a);
    detail::check_rows(b, a.rows);
    Dense x(b.rows, b.cols);
    detail::check(tarnvell_solve_lu(1, a.rows, a.cols, b.cols, a.data(), 0, 1, detail::ld(a), b.data(), 0, 1,
                                    detail::ld(b), x.data(), 0, 1, detail::ld(x), nullptr));
    return x;
}

/// The determinant of the square matrix a from its LU factorization: 0 for a
/// singular one. Not square: Error (::TARNVELL_NOT_SQUARE). O(2n^3 / 3).
inline double det(const Dense& a)
{
    double d = 0.0;
    detail::check(tarnvell_det(1, a.rows, a.cols, a.data(), 0, 1, detail::ld(a), &d, 0));
    return d;
}

/// The determinant of the square matrix a as a sign and the logarithm of its
/// magnitude, which neither overflows nor underflows; the logarithm is the
/// library's own, the same bits everywhere. Not square: Error
/// (::TARNVELL_NOT_SQUARE). O(2n^3 / 3).
inline SignLogDet slogdet(const Dense& a)
{
    SignLogDet r{0.0, 0.0};
    detail::check(
        tarnvell_slogdet(1, a.rows, a.cols, a.data(), 0, 1, detail::ld(a), &r.sign, &r.logabsdet, 0));
    return r;
}

/// The Cholesky factor L of the symmetric positive definite matrix a, a = L L^T,
/// read from a's lower triangle alone; L's upper triangle is +0.0. Not square:
/// Error (::TARNVELL_NOT_SQUARE); a pivot not greater than zero, or NaN: Error
/// (::TARNVELL_NOT_POSITIVE_DEFINITE). O(n^3 / 3).
inline Dense cholesky(const Dense& a)
{
    Dense l(a.rows, a.cols);
    detail::check(tarnvell_cholesky(1, a.rows, a.cols, a.data(), 0, 1, detail::ld(a), l.data(), 0, 1,
                                    detail::ld(l), nullptr));
    return l;
}

/// x (n x k) with a x = b, from a's Cholesky factor l as cholesky returns it (its
/// lower triangle read). l not square: Error (::TARNVELL_NOT_SQUARE); b without n
/// rows: Error (::TARNVELL_SIZES_DIFFER). O(2n^2 k).
inline Dense cholesky_solve(const Dense& l, const Dense& b)
{
    detail::check_square(l);
    detail::check_rows(b, l.rows);
    Dense x(b.rows, b.cols);
    detail::check(tarnvell_cholesky_solve(1, l.rows, b.cols, l.data(), 0, 1, detail::ld(l), b.data(), 0, 1,
                                          detail::ld(b), x.data(), 0, 1, detail::ld(x)));
    return x;
}

/// The Householder QR factorization of a (m x n), Q = H_0 H_1 ... H_{K-1} with
/// K = min(m, n). Never fails on dependent columns (R then has a zero on its
/// diagonal). O(2n^2 (m - n / 3)).
inline QR qr(const Dense& a)
{
    const int reflectors = a.rows < a.cols ? a.rows : a.cols;
    QR f{Dense(a.rows, a.cols), std::vector<double>(static_cast<std::size_t>(reflectors))};
    detail::check(tarnvell_qr(1, a.rows, a.cols, a.data(), 0, 1, detail::ld(a), f.qr.data(), 0, 1,
                              detail::ld(f.qr), f.tau.empty() ? nullptr : f.tau.data(), 0));
    return f;
}

/// Q c, or Q^T c when transpose is true, for the Q of the factorization f as qr
/// returns it and c (m x p). c without m rows, or tau not min(m, n): Error
/// (::TARNVELL_SIZES_DIFFER). O(4 m p min(m, n)).
inline Dense qr_multiply(const QR& f, const Dense& c, bool transpose)
{
    detail::check_rows(c, f.qr.rows);
    if (f.tau.size() != static_cast<std::size_t>(f.qr.rows < f.qr.cols ? f.qr.rows : f.qr.cols))
        throw Error(TARNVELL_SIZES_DIFFER);
    Dense r = c;
    detail::check(tarnvell_qr_multiply(1, f.qr.rows, f.qr.cols, f.qr.data(), 0, 1, detail::ld(f.qr),
                                       f.tau.empty() ? nullptr : f.tau.data(), 0, transpose ? 1 : 0, r.cols,
                                       r.data(), 0, 1, detail::ld(r)));
    return r;
}

/// The least-squares solution x (n x k) of a x = b for a (m x n, m >= n) and b
/// (m x k), through a's QR factorization, with each column's residual sum of
/// squares. A zero on R's diagonal, or m < n: Error (::TARNVELL_RANK_DEFICIENT);
/// b without m rows: Error (::TARNVELL_SIZES_DIFFER).
/// O(2n^2 (m - n / 3) + 4 m n k).
inline LeastSquares lstsq(const Dense& a, const Dense& b)
{
    detail::check_rows(b, a.rows);
    LeastSquares r{Dense(a.cols, b.cols), std::vector<double>(static_cast<std::size_t>(b.cols))};
    detail::check(tarnvell_lstsq(1, a.rows, a.cols, b.cols, a.data(), 0, 1, detail::ld(a), b.data(), 0, 1,
                                 detail::ld(b), r.x.data(), 0, 1, detail::ld(r.x),
                                 r.residuals.empty() ? nullptr : r.residuals.data(), 0, nullptr));
    return r;
}

} // namespace factorizations
} // namespace tarnvell

#endif
