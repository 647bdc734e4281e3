/// \file
/// Tarnvell: dense real linear algebra with value semantics.
///
/// Vector is a dense vector of doubles, Matrix a dense matrix stored by columns
/// (each column a Vector), SystemEq a square linear system A x = b.
///
/// Exactness: every result equals, bit for bit, the documented sequence of IEEE
/// double operations with one rounding per operation, on every CPU and build.
/// docs/exactness.md spells out each sequence, the inversion's step by step.
///
/// Failure reports take one of three forms, fixed per operation:
/// - exit: the message is written to standard error, standard output and the C
///   streams are flushed, and the process ends at once with status 1 (no exit
///   handlers, no unwinding);
/// - continue: the message is written to standard error and the operation goes on;
/// - throw: a `const char*` to the message text is thrown; the operands keep
///   their values and everything the operation built is released. It is no
///   std::exception: catch it as `catch (const char* message)`; uncaught, it ends
///   the program with only "terminate called after throwing an instance of 'char
///   const*'".
///
/// The messages are kept byte for byte, odd spellings included, since callers
/// match them.
///
/// Memory exhaustion is never reported by the library: std::bad_alloc passes to
/// the caller, nothing leaks and the operands keep their values.
///
/// Costs are for n elements (or an n x n matrix); an allocation count of a
/// matrix counts its column table and each column's object and array.
///
/// The library and its callers share the global allocator: storage allocated on one
/// side is released on the other.
#ifndef TARNVELL_TARNVELL_HPP
#define TARNVELL_TARNVELL_HPP

#include <tarnvell/version.hpp>

#include <iosfwd>
#include <utility>

/// \def TARNVELL_API
/// Marks what the shared library exports (and, on Windows, what callers import).
/// Empty when TARNVELL_STATIC is defined: the library linked statically into a
/// module of the caller's, with nothing exported.
#if defined(TARNVELL_STATIC)
#define TARNVELL_API
#elif defined(_WIN32)
#if defined(TARNVELL_BUILDING_LIBRARY)
#define TARNVELL_API __declspec(dllexport)
#else
#define TARNVELL_API __declspec(dllimport)
#endif
#else
#define TARNVELL_API __attribute__((visibility("default")))
#endif

/// Everything of the library. Vector, Matrix, SystemEq and V_cos are also declared
/// at global scope unless TARNVELL_NO_GLOBAL_NAMES is defined before the include.
namespace tarnvell {

class Matrix;
namespace detail {
struct Access;
}

/// A dense vector of size() doubles, deep-copied on copy.
class Vector {
public:
    /// n elements, all +0.0. O(n), one allocation. A negative n throws
    /// std::bad_array_new_length.
    TARNVELL_API explicit Vector(int n);
    /// Deep copy. O(n), one allocation.
    TARNVELL_API Vector(const Vector& source);
    /// Takes over the source's storage; the source is left with size 0. O(1).
    Vector(Vector&& source) noexcept : elems(source.elems), dim(source.dim)
    {
        source.elems = nullptr;
        source.dim = 0;
    }
    /// Releases the elements. O(1).
    ~Vector() { delete[] elems; }

    /// Becomes a deep copy of the source, taking its size. O(n), one allocation,
    /// made before the old elements are released: if it fails this vector is unchanged.
    TARNVELL_API Vector& operator=(const Vector& source);
    /// Takes over the source's storage; the source is left with size 0. O(1).
    Vector& operator=(Vector&& source) noexcept
    {
        if (this != &source) {
            delete[] elems;
            elems = source.elems;
            dim = source.dim;
            source.elems = nullptr;
            source.dim = 0;
        }
        return *this;
    }

    /// Number of elements. O(1).
    int size() const { return dim; }
    /// Element i, unchecked: 0 <= i < size(). O(1).
    double& operator[](int i) { return elems[i]; }
    /// Element i, unchecked: 0 <= i < size(). O(1).
    const double& operator[](int i) const { return elems[i]; }

    /// Element-wise sum: element i is (*this)[i] + other[i]. Sizes differ: exits
    /// with `"\a Sizes of vectors must be identicals!\n"`. O(n), one allocation.
    TARNVELL_API Vector operator+(const Vector& other) const;
    /// Element-wise difference: element i is (*this)[i] - other[i]. Sizes differ:
    /// exits with `"\a Sizes of vectors sizeust be identicals!\n"`. O(n), one allocation.
    TARNVELL_API Vector operator-(const Vector& other) const;
    /// In place: every element becomes factor * element; returns *this, so
    /// `Vector b = a * 10.0;` scales a as well (scale a copy to keep a:
    /// `Vector(a) * 10.0`). O(n).
    TARNVELL_API Vector& operator*(const double factor);
    /// In place: every element becomes -1.0 * element (so +0.0 turns into -0.0);
    /// returns *this, so `Vector b = -a;` negates a as well. O(n).
    TARNVELL_API Vector& operator-();

    /// 1 when the sizes are equal and all elements compare equal (0.0 == -0.0,
    /// NaN unequal to everything), else 0. O(n).
    TARNVELL_API int operator==(const Vector& other) const;
    /// Exact negation of operator==. O(n).
    TARNVELL_API int operator!=(const Vector& other) const;

    /// Dot product: s = 0.0, then s = (*this)[i] * other[i] + s for i ascending,
    /// over the shorter of the two sizes; sizes are not checked. O(n).
    TARNVELL_API double operator*(const Vector& other) const;
    /// Euclidean norm: the square root of the dot product with itself. O(n).
    TARNVELL_API double norma() const;

private:
    // Adopts an array of n doubles allocated with new[].
    Vector(double* adopted, int n) noexcept : elems(adopted), dim(n) {}

    double* elems;
    int dim;

    friend class Matrix;
    friend struct detail::Access;
};

/// Cosine of the angle between a and b: (a * b) / (a.norma() * b.norma()),
/// computed in that order. Nothing is checked: a zero norm gives what IEEE division
/// gives (NaN for 0 / 0), and the dot product runs over the shorter size. O(n).
TARNVELL_API double V_cos(const Vector& a, const Vector& b);
/// Writes each element with the stream's formatted insertion (its precision, flags
/// and a pending width apply), then a line feed and a flush: one element per line,
/// nothing for size 0. The default precision, 6 digits, loses digits: with
/// std::setprecision(17) every finite element reads back to the same bits.
/// Infinities and NaNs are written as inf, -inf and nan, which operator>> cannot
/// read with libstdc++ (libc++ reads them). O(n).
TARNVELL_API std::ostream& operator<<(std::ostream& out, const Vector& v);
/// Reads size() numbers with the stream's formatted extraction into elements 0,
/// 1, ...; the size never changes. A failed extraction (a word that is no
/// number, with libstdc++ inf and nan included) stores what the standard
/// extraction stores, leaves the failbit set for the caller and the remaining
/// elements as they were. Standard libraries differ on numbers beyond the range
/// of normal doubles: libstdc++ stores the largest double with failbit on
/// overflow and reads subnormal numbers; libc++ (macOS, Emscripten) stores
/// infinity with failbit on overflow, sets failbit on most subnormal numbers,
/// keeping their value, and reads inf, -inf and nan. O(n).
TARNVELL_API std::istream& operator>>(std::istream& in, Vector& v);

/// A dense rows() x cols() matrix of doubles stored by columns, deep-copied on copy.
class Matrix {
public:
    /// rows x cols elements, all +0.0. O(rows * cols), 2 cols + 1 allocations.
    /// Either count negative (Matrix(-1, 0) too) throws std::bad_array_new_length
    /// before anything is allocated.
    TARNVELL_API explicit Matrix(int rows, int cols);
    /// Deep copy. O(rows * cols), 2 cols + 1 allocations.
    TARNVELL_API Matrix(const Matrix& source);
    /// Takes over the source's storage; the source is left 0 x 0. O(1).
    Matrix(Matrix&& source) noexcept : nrow(source.nrow), ncol(source.ncol), columns(source.columns)
    {
        source.nrow = 0;
        source.ncol = 0;
        source.columns = nullptr;
    }
    /// Releases the columns and their table. O(cols).
    TARNVELL_API ~Matrix();

    /// Becomes a deep copy of the source, taking its shape. O(rows * cols); the copy
    /// is made before the old storage is released: if an allocation fails this
    /// matrix is unchanged.
    TARNVELL_API Matrix& operator=(const Matrix& source);
    /// Takes over the source's storage; the source is left 0 x 0. O(cols) to
    /// release the old storage.
    Matrix& operator=(Matrix&& source) noexcept
    {
        if (this != &source) {
            Matrix taken(static_cast<Matrix&&>(source));
            std::swap(nrow, taken.nrow);
            std::swap(ncol, taken.ncol);
            std::swap(columns, taken.columns);
        }
        return *this;
    }

    /// Number of rows. O(1).
    int rows() const { return nrow; }
    /// Number of columns. O(1).
    int cols() const { return ncol; }
    /// Element (i, j), unchecked: 0 <= i < rows(), 0 <= j < cols(). O(1).
    double& operator()(int i, int j) { return columns[j]->elems[i]; }
    /// Element (i, j), unchecked: 0 <= i < rows(), 0 <= j < cols(). O(1).
    const double& operator()(int i, int j) const { return columns[j]->elems[i]; }

    /// Element-wise sum. Shapes differ: exits with
    /// `"\a Sizes of Matrixs must be identicals!\row"`, which ends in a carriage
    /// return and "ow" without a line feed (on a terminal, what follows overwrites
    /// it). O(rows * cols), 2 cols + 1 allocations.
    TARNVELL_API Matrix operator+(const Matrix& other) const;
    /// Element-wise difference *this - other. Shapes differ: exits with the same
    /// message as the sum. O(rows * cols), 2 cols + 1 allocations.
    TARNVELL_API Matrix operator-(const Matrix& other) const;
    /// In place: every element becomes factor * element; returns *this, so
    /// `Matrix p = m * 2.0;` scales m as well (scale a copy to keep m). O(rows * cols).
    TARNVELL_API Matrix& operator*(const double factor);
    /// In place: every element becomes -1.0 * element; returns *this, so
    /// `Matrix p = -m;` negates m as well. O(rows * cols).
    TARNVELL_API Matrix& operator-();

    /// 1 when the shapes are equal and all elements compare equal (0.0 == -0.0,
    /// NaN unequal to everything), else 0. O(rows * cols).
    TARNVELL_API int operator==(const Matrix& other) const;
    /// Exact negation of operator==. O(rows * cols).
    TARNVELL_API int operator!=(const Matrix& other) const;

    /// Matrix-vector product: y[i] = (*this)(i, j) * v[j] + y[i] for j ascending,
    /// from y = +0.0. cols() != v.size(): writes
    /// `"\nThe number of column of matrix <> the size of vector\n"` to standard error
    /// and continues over the first min(cols(), v.size()) columns. O(rows * cols);
    /// allocates the result and O(cols) scratch.
    TARNVELL_API Vector operator*(const Vector& v) const;
    /// Matrix product: entry (i, j) is s = 0.0, then s = (*this)(i, k) * b(k, j) + s
    /// for k ascending. cols() != b.rows(): throws
    /// `"\nThe number of column of first matrix <> the number of rows the second matrix\n"`.
    /// O(rows * cols * b.cols()); allocates the result and working buffers.
    TARNVELL_API Matrix operator*(const Matrix& b) const;
    /// Inverse by Gauss-Jordan elimination with partial pivoting (largest absolute
    /// value, earliest row on ties, no tolerance). Not square: throws
    /// `"The inversion of the rectangle matrix"`; a pivot exactly zero (-0.0
    /// included): throws `"Division the line by zero"`. This matrix never changes.
    /// O(n^3). It works in the result's own storage; besides it, two columns of n
    /// doubles per step of a block of steps (blocks of at most 384, so at most
    /// 768 n doubles), a few tables of n entries and the product's packing buffers
    /// (under 4 MiB).
    TARNVELL_API Matrix operator~() const;

private:
    // Adopts a table of cols columns allocated with new[], each made with new.
    Matrix(int rows, int cols, Vector** adopted) noexcept : nrow(rows), ncol(cols), columns(adopted) {}

    int nrow;
    int ncol;
    Vector** columns;

    friend struct detail::Access;
};

/// Writes each row on its own line: " " and the element for every column, each with
/// the stream's formatted insertion, then a line feed and a flush. A matrix with
/// no columns writes an empty line per row. As for a Vector, 17 digits
/// (std::setprecision(17)) read back to the same bits, and inf and nan cannot be
/// read back with libstdc++. O(rows * cols).
TARNVELL_API std::ostream& operator<<(std::ostream& out, const Matrix& m);
/// Reads rows() * cols() numbers row after row with the stream's formatted
/// extraction; the shape never changes. A failed extraction (with libstdc++ inf
/// and nan included) leaves the failbit set and the remaining elements as they
/// were; overflowing and subnormal numbers, inf and nan read as with the Vector's
/// operator>>. O(rows * cols).
TARNVELL_API std::istream& operator>>(std::istream& in, Matrix& m);

/// The square linear system coefficients * x = rightSide.
class SystemEq {
public:
    /// Copies both parts. O(n^2), the copies' allocations.
    SystemEq(const Matrix& a, const Vector& b) : coefficients(a), rightSide(b) {}

    /// The solution x = (~coefficients) * rightSide; the system never changes.
    /// Fails as operator~ (throws) and, when rightSide's size differs from the
    /// matrix's, as the matrix-vector product (writes and continues). O(n^3), as
    /// operator~ and then the product.
    TARNVELL_API Vector SolveSystem() const;

    /// The matrix A, n x n.
    Matrix coefficients;
    /// The right side b, of size n.
    Vector rightSide;
};

} // namespace tarnvell

#if !defined(TARNVELL_NO_GLOBAL_NAMES)
using tarnvell::Matrix;
using tarnvell::SystemEq;
using tarnvell::V_cos;
using tarnvell::Vector;
#endif

#endif
