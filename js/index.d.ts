// Tarnvell for JavaScript: dense real linear algebra whose every result has the bits
// of the native library's on the same operands.
//
// The WebAssembly module is loaded by init() (or initSync()) once; every operation
// is synchronous after that, and throws a TarnvellError "not-initialized" before.
// Each call reads each operand's rows, cols, data and order once, copies the
// operands into the module's memory as they are and its result out. Calls of up to
// 1024 doubles (operands and result together: a 16 x 16 product) use one 8 KiB
// block kept for the module's life and allocate nothing there; larger ones free
// their block before they return, whatever throws. The memory grows as calls need
// it, up to 2 GiB. Shapes are checked before any computation: a value that is not
// a matrix or a vector throws a TypeError naming what it is, a failure of the
// operation a TarnvellError. A call whose operands or result hold no element
// returns at once (an empty sum is +0). A vector or a matrix's data is any
// Float64Array, of this realm or another, its length the array's own (an own
// `length` property is not read); one whose buffer is detached is a TypeError.

/** A matrix of rows x cols doubles. Stored by columns, one column after another,
 *  unless `order` is "row": element (i, j) is data[i + j * rows] (the library's
 *  order, and WebGL's), or data[i * cols + j] by rows, which the operations read in
 *  place, without a transposing copy. Results are stored by columns, without an
 *  `order`, in a Float64Array of their own ArrayBuffer. */
export interface Matrix<TArrayBuffer extends ArrayBufferLike = ArrayBufferLike> {
    rows: number;
    cols: number;
    data: Float64Array<TArrayBuffer>;
    order?: "column" | "row";
}

/** What a TarnvellError reports:
 *  - "singular": a pivot was exactly zero;
 *  - "not-square": the matrix to invert or solve with is not square;
 *  - "sizes": the operands' sizes do not fit together;
 *  - "too-large": a size, or an operand's or the result's number of doubles, is
 *    beyond what the module can address (arrays of 2 GiB or more);
 *  - "out-of-memory": the module's memory cannot grow enough for the call; the
 *    module stays usable;
 *  - "internal-error": the library failed in a way none of the others names;
 *  - "not-positive-definite": a Cholesky pivot was not greater than zero, or NaN;
 *  - "rank-deficient": R of the QR factorization has a zero on its diagonal, or
 *    there are more columns than rows;
 *  - "not-initialized": an operation was called before init() or initSync(). */
export type TarnvellErrorCode =
    "singular" | "not-square" | "sizes" | "too-large" | "out-of-memory" | "internal-error" |
    "not-positive-definite" | "rank-deficient" | "not-initialized";

/** A failure of an operation: `code` says which, `message` is the C interface's
 *  text ("Division the line by zero" and "The inversion of the rectangle matrix",
 *  the library's own, for the first two); a batched call's failure gives the
 *  failing matrix's `index` (0-based), the results before it not returned. */
export class TarnvellError extends Error {
    constructor(code: TarnvellErrorCode, message: string, index?: number);
    readonly name: "TarnvellError";
    readonly code: TarnvellErrorCode;
    readonly index?: number;
}

/** Where init() loads the module from. */
export interface InitOptions {
    /** The URL of the package's tarnvell.wasm (served as application/wasm), fetched
     *  and compiled as it streams. Without it, the module's bytes embedded in the
     *  package's JavaScript are decoded and compiled. */
    wasmUrl?: string | URL;
}

/** Loads the WebAssembly module, once: the first call decides where from, later
 *  calls return its promise (a failed load may be tried again). Under a
 *  Content-Security-Policy, compiling needs script-src 'wasm-unsafe-eval'; nothing
 *  is evaluated and no data: URL is fetched. */
export function init(options?: InitOptions): Promise<void>;
/** Loads the WebAssembly module at once from the bytes of tarnvell.wasm (or their
 *  compiled WebAssembly.Module), as a Worker that received them may; does nothing
 *  once loaded. Throws what compiling or instantiating them throws. */
export function initSync(bytes: BufferSource | WebAssembly.Module): void;

/** The library's version, "MAJOR.MINOR.PATCH". */
export function version(): string;
/** The name of the library's configuration in the module ("simd128"); every
 *  configuration gives the same bits. */
export function configuration(): string;

/** The matrix of the given rows, all of one length. O(rows * cols). */
export function fromRows(rows: readonly (readonly number[])[]): Matrix<ArrayBuffer>;
/** The rows of a, as arrays of numbers. O(rows * cols). */
export function toRows(a: Matrix): number[][];

/** The product a b (a.cols == b.rows, else "sizes"). O(a.rows a.cols b.cols). */
export function multiply(a: Matrix, b: Matrix): Matrix<ArrayBuffer>;
/** The product a x (a.cols == x.length, else "sizes"). O(a.rows a.cols). */
export function multiply(a: Matrix, x: Float64Array): Float64Array<ArrayBuffer>;
/** The product a b of a right side that may be either. */
export function multiply(a: Matrix, b: Matrix | Float64Array): Matrix<ArrayBuffer> | Float64Array<ArrayBuffer>;
/** multiply(a, b)'s doubles written into out, which must hold exactly a.rows *
 *  b.cols doubles (a.rows for a vector b; "sizes" otherwise, a TypeError if it is
 *  not a Float64Array), and returned. Fails as multiply does, leaving out as it was. out may be an operand's
 *  array or overlap one: the result is computed in the module's memory and copied
 *  into out last. O(a.rows a.cols b.cols), with no allocation for small operands:
 *  the allocating call's cost less that of a new array. */
export function multiplyInto<Out extends Float64Array>(a: Matrix, b: Matrix | Float64Array, out: Out): Out;
/** The inverse of a by Gauss-Jordan elimination with partial pivoting: "not-square"
 *  or "singular". O(n^3). */
export function inverse(a: Matrix): Matrix<ArrayBuffer>;
/** inverse(a)'s doubles written into out, of exactly n * n doubles ("sizes"
 *  otherwise, a TypeError if it is not a Float64Array), and returned. Fails as
 *  inverse does, leaving out as it was. out may be a.data itself, or overlap it.
 *  O(n^3), with no allocation for small operands. */
export function inverseInto<Out extends Float64Array>(a: Matrix, out: Out): Out;
/** The solution x of a x = b by the LU factorization of a with partial pivoting
 *  (the bits of luSolve(luFactor(a), b)): "not-square", "sizes" (b.length !=
 *  a.rows) or "singular" (a zero on U's diagonal). O(n^3). */
export function solve(a: Matrix, b: Float64Array): Float64Array<ArrayBuffer>;
/** The solutions of a x = b for each column of b, as the columns of the result:
 *  "not-square", "sizes" (b.rows != a.rows) or "singular". O(n^3 + n^2 b.cols). */
export function solve(a: Matrix, b: Matrix): Matrix<ArrayBuffer>;
/** The solution of a x = b for a right side that may be either. */
export function solve(a: Matrix, b: Matrix | Float64Array): Matrix<ArrayBuffer> | Float64Array<ArrayBuffer>;
/** solve(a, b)'s doubles written into out, of exactly b's number of doubles
 *  ("sizes" otherwise, a TypeError if it is not a Float64Array), and returned.
 *  Fails as solve does, leaving out as it was. out may be b's array or a's, or
 *  overlap them. O(n^3 + n^2 b.cols), with no allocation for small operands. */
export function solveInto<Out extends Float64Array>(a: Matrix, b: Matrix | Float64Array, out: Out): Out;
/** The solution x of a x = b as the inverse of a (inverse()) times b, each column
 *  on its own: the library's SystemEq, and solve's way before the LU one.
 *  "not-square", "sizes" or "singular". O(n^3 + n^2 b.cols). */
export function solveByInverse(a: Matrix, b: Float64Array): Float64Array<ArrayBuffer>;
export function solveByInverse(a: Matrix, b: Matrix): Matrix<ArrayBuffer>;
export function solveByInverse(a: Matrix, b: Matrix | Float64Array): Matrix<ArrayBuffer> | Float64Array<ArrayBuffer>;

/** The determinant of the square a, the product of U's diagonal from its LU
 *  factorization with the sign of the row exchanges: 0 (of either sign) for a
 *  singular a, 1 for 0 x 0. "not-square". O(n^3). */
export function det(a: Matrix): number;

/** A determinant as sign * exp(logAbsDet). */
export interface SignedLogDeterminant {
    /** 1, -1, or 0 for a singular matrix. */
    sign: number;
    /** The logarithm of the determinant's absolute value (the library's own, the
     *  same bits everywhere); -Infinity for a singular matrix. */
    logAbsDet: number;
}

/** The determinant of the square a as its sign and the logarithm of its absolute
 *  value, which neither overflows nor underflows. "not-square". O(n^3). */
export function slogdet(a: Matrix): SignedLogDeterminant;

/** The lower triangular l of a = l l^T for the symmetric positive definite a, read
 *  from a's lower triangle only (as numpy reads it); l's upper triangle is +0.
 *  "not-square", or "not-positive-definite" when a pivot is not greater than zero
 *  or is NaN. O(n^3 / 3). */
export function cholesky(a: Matrix): Matrix<ArrayBuffer>;

/** A reduced QR factorization a = q r. */
export interface QRFactorization {
    /** m x k, k = min(m, n), with orthonormal columns: the first k columns of the
     *  product of the Householder reflectors. */
    q: Matrix<ArrayBuffer>;
    /** k x n, upper triangular (+0 below the diagonal). */
    r: Matrix<ArrayBuffer>;
}

/** The reduced Householder QR factorization of the m x n a (numpy's "reduced"
 *  mode). Never fails on dependent columns: r then has a zero on its diagonal.
 *  O(2n^2 (m - n / 3) + 2 m k^2). */
export function qr(a: Matrix): QRFactorization;

/** A least-squares solution. */
export interface LeastSquares<X> {
    /** The x minimizing the 2-norm of each column of a x - b: a vector for a
     *  vector b, else a matrix of b.cols columns. */
    x: X;
    /** Each column's residual sum of squares, the squared 2-norm of a x - b. */
    residuals: Float64Array<ArrayBuffer>;
    /** The rank of a: its n columns, since a rank-deficient a throws. */
    rank: number;
}

/** The least-squares solution of a x = b through the QR factorization of the m x n
 *  a, m >= n: "sizes" (b's rows != m), or "rank-deficient" when R has a zero on
 *  its diagonal or m < n (no minimum-norm solution is computed).
 *  O(2n^2 (m - n / 3) + 4 m n k). */
export function lstsq(a: Matrix, b: Float64Array): LeastSquares<Float64Array<ArrayBuffer>>;
export function lstsq(a: Matrix, b: Matrix): LeastSquares<Matrix<ArrayBuffer>>;
export function lstsq(a: Matrix, b: Matrix | Float64Array): LeastSquares<Matrix<ArrayBuffer> | Float64Array<ArrayBuffer>>;

/** An LU factorization with partial pivoting, P a = L U. */
export interface LUFactorization<TArrayBuffer extends ArrayBufferLike = ArrayBufferLike> {
    /** L below the diagonal (its unit diagonal not stored), U on and above it. */
    lu: Matrix<TArrayBuffer>;
    /** Row k was exchanged with row pivots[k] at step k: 0-based, as LAPACK's ipiv
     *  minus one. */
    pivots: Int32Array<TArrayBuffer>;
}

/** The LU factorization with partial pivoting of the square a. A singular a is
 *  factored all the same (U has a zero on its diagonal). "not-square". O(2n^3 / 3). */
export function luFactor(a: Matrix): LUFactorization<ArrayBuffer>;
/** The solution of a x = b for the factorization of a that luFactor gave, with the
 *  bits of solve(a, b): "sizes" (lu not square, or b's rows != n), "singular" (a
 *  zero on U's diagonal); a TypeError when pivots is not an Int32Array of n
 *  indices of rows. O(2n^2 k). */
export function luSolve(factor: LUFactorization, b: Float64Array): Float64Array<ArrayBuffer>;
export function luSolve(factor: LUFactorization, b: Matrix): Matrix<ArrayBuffer>;
export function luSolve(factor: LUFactorization, b: Matrix | Float64Array): Matrix<ArrayBuffer> | Float64Array<ArrayBuffer>;

/** The dot product of x and y (equal lengths, else "sizes"). O(n). */
export function dot(x: Float64Array, y: Float64Array): number;
/** The Euclidean norm of x. O(n). */
export function norm(x: Float64Array): number;
/** The cosine of the angle between x and y (equal lengths, else "sizes"); NaN when
 *  a norm is zero. O(n). */
export function cosine(x: Float64Array, y: Float64Array): number;

/** The inverses of the n x n matrices laid one after another in data (its length a
 *  multiple of n * n, else "sizes"), one after another, each with the bits of
 *  inverse() on that matrix; "singular" at the first matrix that is, with its
 *  index. O(count n^3), one call into the module. */
export function inverseMany(n: number, data: Float64Array): Float64Array<ArrayBuffer>;
/** The solutions of count systems by LU: the n x n matrices one after another in
 *  a, the right sides of n doubles one after another in b (count * n, else
 *  "sizes"); each solution has the bits of solve() on that system; "singular" at
 *  the first matrix that is, with its index. O(count n^3), one call into the
 *  module. */
export function solveMany(n: number, a: Float64Array, b: Float64Array): Float64Array<ArrayBuffer>;
