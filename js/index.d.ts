// Tarnvell for JavaScript: dense real linear algebra whose every result has the bits
// of the native library's on the same operands.
//
// Importing the package loads its WebAssembly module once (a top-level await);
// every function is synchronous after that. Each call reads each operand's rows,
// cols and data once, copies the operands into the module's memory and its result
// out. Calls of up to 1024 doubles (operands and result together: a 16 x 16
// product) use one 8 KiB block kept for the module's life and allocate nothing
// there; larger ones free their block before they return, whatever throws. The
// memory grows as calls need it, up to 2 GiB. Shapes are checked before any
// computation: a value that is not a matrix or a vector throws a TypeError, a
// failure of the operation a TarnvellError. A call whose operands or result hold
// no element returns at once (an empty sum is +0). A vector or a matrix's data is
// any Float64Array, its length the array's own (an own `length` property is not
// read); one whose buffer is detached is a TypeError.

/** A matrix of rows x cols doubles stored by columns, one column after another:
 *  element (i, j) is data[i + j * rows] (the library's order, and WebGL's). */
export interface Matrix {
    rows: number;
    cols: number;
    data: Float64Array;
}

/** What a TarnvellError reports:
 *  - "singular": a pivot was exactly zero;
 *  - "not-square": the matrix to invert or solve with is not square;
 *  - "sizes": the operands' sizes do not fit together;
 *  - "too-large": a size, or an operand's or the result's number of doubles, is
 *    beyond what the module can address (arrays of 2 GiB or more);
 *  - "out-of-memory": the module's memory cannot grow enough for the call; the
 *    module stays usable;
 *  - "internal-error": the library failed in a way none of the others names. */
export type TarnvellErrorCode =
    "singular" | "not-square" | "sizes" | "too-large" | "out-of-memory" | "internal-error";

/** A failure of an operation: `code` says which, `message` is the C interface's
 *  text ("Division the line by zero" and "The inversion of the rectangle matrix",
 *  the library's own, for the first two). */
export class TarnvellError extends Error {
    readonly name: "TarnvellError";
    readonly code: TarnvellErrorCode;
}

/** The matrix of the given rows, all of one length. O(rows * cols). */
export function fromRows(rows: readonly (readonly number[])[]): Matrix;
/** The rows of a, as arrays of numbers. O(rows * cols). */
export function toRows(a: Matrix): number[][];

/** The product a b (a.cols == b.rows, else "sizes"). O(a.rows a.cols b.cols). */
export function multiply(a: Matrix, b: Matrix): Matrix;
/** The product a x (a.cols == x.length, else "sizes"). O(a.rows a.cols). */
export function multiply(a: Matrix, x: Float64Array): Float64Array;
/** multiply(a, b)'s doubles written into out, which must hold exactly a.rows *
 *  b.cols doubles (a.rows for a vector b; "sizes" otherwise, a TypeError if it is
 *  not a Float64Array), and returned. Fails as multiply does, leaving out as it was. out may be an operand's
 *  array or overlap one: the result is computed in the module's memory and copied
 *  into out last. O(a.rows a.cols b.cols), with no allocation for small operands:
 *  the allocating call's cost less that of a new array. */
export function multiplyInto(a: Matrix, b: Matrix | Float64Array, out: Float64Array): Float64Array;
/** The inverse of a by Gauss-Jordan elimination with partial pivoting: "not-square"
 *  or "singular". O(n^3). */
export function inverse(a: Matrix): Matrix;
/** inverse(a)'s doubles written into out, of exactly n * n doubles ("sizes"
 *  otherwise, a TypeError if it is not a Float64Array), and returned. Fails as
 *  inverse does, leaving out as it was. out may be a.data itself, or overlap it.
 *  O(n^3), with no allocation for small operands. */
export function inverseInto(a: Matrix, out: Float64Array): Float64Array;
/** The solution x of a x = b, the inverse of a times b: "not-square", "sizes"
 *  (b.length != a.rows) or "singular". O(n^3). */
export function solve(a: Matrix, b: Float64Array): Float64Array;
/** The solutions of a x = b for each column of b, as the columns of the result:
 *  "not-square", "sizes" (b.rows != a.rows) or "singular". O(n^3 + n^2 b.cols). */
export function solve(a: Matrix, b: Matrix): Matrix;
/** solve(a, b)'s doubles written into out, of exactly b's number of doubles
 *  ("sizes" otherwise, a TypeError if it is not a Float64Array), and returned.
 *  Fails as solve does, leaving out as it was. out may be b's array or a's, or
 *  overlap them. O(n^3 + n^2 b.cols), with no allocation for small operands. */
export function solveInto(a: Matrix, b: Matrix | Float64Array, out: Float64Array): Float64Array;

/** The dot product of x and y (equal lengths, else "sizes"). O(n). */
export function dot(x: Float64Array, y: Float64Array): number;
/** The Euclidean norm of x. O(n). */
export function norm(x: Float64Array): number;
/** The cosine of the angle between x and y (equal lengths, else "sizes"); NaN when
 *  a norm is zero. O(n). */
export function cosine(x: Float64Array, y: Float64Array): number;

/** The inverses of the n x n matrices laid one after another in data (its length a
 *  multiple of n * n, else "sizes"), one after another, each with the bits of
 *  inverse() on that matrix; "singular" when any matrix is. O(count n^3), one call
 *  into the module. */
export function inverseMany(n: number, data: Float64Array): Float64Array;
/** The solutions of count systems: the n x n matrices one after another in a, the
 *  right sides of n doubles one after another in b (count * n, else "sizes"); each
 *  solution has the bits of solve() on that system; "singular" when any matrix is.
 *  O(count n^3), one call into the module. */
export function solveMany(n: number, a: Float64Array, b: Float64Array): Float64Array;
