// Tarnvell for JavaScript: the library's operations, compiled to WebAssembly with
// its C interface, over matrices in Float64Arrays stored by columns or, when they
// say so, by rows. Every result has the bits of the native library's on the same
// operands.
//
// A call reads and checks its operands (operands.js), copies them as they are into
// a block of the module's memory followed by room for the result (block.js), calls
// the C interface's strided function, which reads either order in place, and
// copies the result out, into a new array or the caller's `out`. Since the result
// is written in the module's memory and copied out only after the operands were
// copied in, `out` may overlap any operand. A call whose operands or result hold
// no element returns at once, without the module.
import { get, getInt, getOne, put, release, take } from "./block.js";
import { check, checkBatch, fail, NOT_SQUARE, ready, SIZES, TOO_LARGE } from "./errors.js";
import { wasm as imported } from "./module.js";
import { checkOut, checkResult, checkSize, checkVector, Matrix, MAX_DOUBLES, Pair, squareOperand, zero } from "./operands.js";

// The module as a constant of this file: the JIT folds it into the calls, which an
// imported binding it does not, and the copy loops then take half the time.
const wasm = imported;

export { TarnvellError } from "./errors.js";
export { cholesky, det, lstsq, luFactor, luSolve, qr, slogdet } from "./factorizations.js";
export { init, initSync } from "./module.js";

/** The library's version, "MAJOR.MINOR.PATCH". */
export function version() {
    ready();
    return wasm.UTF8ToString(wasm._tarnvell_version());
}

/** The name of the library's configuration in the module ("simd128"). */
export function configuration() {
    ready();
    return wasm.UTF8ToString(wasm._tarnvell_configuration());
}

/** The matrix of the given rows (arrays of numbers, all of one length). */
export function fromRows(rows) {
    if (!Array.isArray(rows) || !rows.every(Array.isArray))
        throw new TypeError("fromRows takes an array of rows, each an array of numbers");
    const m = rows.length;
    const n = m === 0 ? 0 : rows[0].length;
    const data = new Float64Array(m * n);
    for (let i = 0; i < m; ++i) {
        const row = rows[i];
        if (row.length !== n)
            throw new TypeError(`row ${i} holds ${row.length} numbers, row 0 ${n}`);
        for (let j = 0; j < n; ++j) {
            if (typeof row[j] !== "number")
                throw new TypeError(`row ${i}, column ${j} is not a number`);
            data[i + j * m] = row[j];
        }
    }
    return { rows: m, cols: n, data };
}

/** The rows of a matrix, as arrays of numbers. */
export function toRows(a) {
    const { rows, cols, data, rowStride, colStride } = new Matrix(a, "a");
    const result = [];
    for (let i = 0; i < rows; ++i) {
        const row = new Array(cols);
        for (let j = 0; j < cols; ++j)
            row[j] = data[i * rowStride + j * colStride];
        result.push(row);
    }
    return result;
}

// The operands of a b, checked for a product.
function productOperands(a, b) {
    ready();
    const p = new Pair(a, b);
    if (p.cols !== p.rightRows)
        fail(SIZES);
    checkResult(p.rows, p.rightCols);
    return p;
}

// a b into out, of p.rows * p.rightCols doubles.
function product(p, out) {
    const leftLength = p.rows * p.cols, rightLength = p.rightRows * p.rightCols;
    const resultLength = p.rows * p.rightCols;
    if (resultLength === 0)
        return;
    if (p.cols === 0)
        return zero(out);
    const block = take(leftLength + rightLength + resultLength);
    try {
        const second = block + 8 * leftLength, result = second + 8 * rightLength;
        put(p.left, leftLength, block);
        put(p.right, rightLength, second);
        check(p.vector ? wasm._tarnvell_multiply_vector_strided(p.rows, p.cols, block, p.rowStride, p.colStride,
                                                                second, 1, result, 1)
                       : wasm._tarnvell_multiply_strided(p.rows, p.cols, p.rightCols, block, p.rowStride, p.colStride,
                                                         second, p.rightRowStride, p.rightColStride, result, 1,
                                                         p.rows));
        get(out, result, resultLength);
    } finally {
        release(block);
    }
}

/** a times b: a matrix when b is one, a vector when b is a Float64Array. */
export function multiply(a, b) {
    const p = productOperands(a, b);
    const data = new Float64Array(p.rows * p.rightCols);
    product(p, data);
    return p.vector ? data : { rows: p.rows, cols: p.rightCols, data };
}

/** a times b written into out; returns out. */
export function multiplyInto(a, b, out) {
    const p = productOperands(a, b);
    checkOut(out, p.rows * p.rightCols);
    product(p, out);
    return out;
}

// The inverse of the square x into out.
function invert(x, out) {
    const length = x.rows * x.rows;
    if (length === 0)
        return;
    const block = take(2 * length);
    try {
        const result = block + 8 * length;
        put(x.data, length, block);
        check(wasm._tarnvell_inverse_strided(x.rows, x.cols, block, x.rowStride, x.colStride, result, 1, x.rows));
        get(out, result, length);
    } finally {
        release(block);
    }
}

/** The inverse of the square matrix a. */
export function inverse(a) {
    ready();
    const x = squareOperand(a);
    const data = new Float64Array(x.rows * x.cols);
    invert(x, data);
    return { rows: x.rows, cols: x.cols, data };
}

/** The inverse of a written into out; returns out. */
export function inverseInto(a, out) {
    ready();
    const x = squareOperand(a);
    checkOut(out, x.rows * x.cols);
    invert(x, out);
    return out;
}

// The operands of a x = b, checked for a system.
function systemOperands(a, b) {
    ready();
    const p = new Pair(a, b);
    if (p.rows !== p.cols)
        fail(NOT_SQUARE);
    if (p.rightRows !== p.rows)
        fail(SIZES);
    return p;
}

// The solutions of a x = b into out, of b's shape, by the LU factorization of a or,
// byInverse, by its inverse.
function solveSystem(p, out, byInverse) {
    const leftLength = p.rows * p.cols, rightLength = p.rightRows * p.rightCols;
    if (rightLength === 0)
        return;
    const block = take(leftLength + 2 * rightLength);
    try {
        const second = block + 8 * leftLength, result = second + 8 * rightLength;
        put(p.left, leftLength, block);
        put(p.right, rightLength, second);
        check(byInverse ? wasm._tarnvell_solve_strided(p.rows, p.cols, p.rightCols, block, p.rowStride, p.colStride,
                                                       second, p.rightRowStride, p.rightColStride, result, 1, p.rows)
                        : wasm._tarnvell_solve_lu(1, p.rows, p.cols, p.rightCols, block, 0, p.rowStride, p.colStride,
                                                  second, 0, p.rightRowStride, p.rightColStride, result, 0, 1, p.rows,
                                                  0));
        get(out, result, rightLength);
    } finally {
        release(block);
    }
}

function solution(a, b, byInverse) {
    const p = systemOperands(a, b);
    const data = new Float64Array(p.rightRows * p.rightCols);
    solveSystem(p, data, byInverse);
    return p.vector ? data : { rows: p.rightRows, cols: p.rightCols, data };
}

/** The solution x of a x = b by the LU factorization of a: a vector when b is a
 *  Float64Array, a matrix (one solution per column) when b is a matrix. */
export const solve = (a, b) => solution(a, b, false);

/** The solution of a x = b by LU written into out; returns out. */
export function solveInto(a, b, out) {
    const p = systemOperands(a, b);
    checkOut(out, p.rightRows * p.rightCols);
    solveSystem(p, out, false);
    return out;
}

/** The solution x of a x = b as the inverse of a times b, each column on its own. */
export const solveByInverse = (a, b) => solution(a, b, true);

// The lengths of the vectors x and y, which must be equal.
function pairLength(x, y) {
    ready();
    const n = checkVector(x, "x");
    if (checkVector(y, "y") !== n)
        fail(SIZES);
    return n;
}

const dotAt = (n, px, py, pr) => wasm._tarnvell_dot(n, px, n, py, pr);
const cosineAt = (n, px, py, pr) => wasm._tarnvell_cosine(n, px, n, py, pr);

// reduce(n, x's address, y's address, the result's address) on x and y of n.
function reducePair(x, y, n, reduce) {
    const block = take(2 * n + 1);
    try {
        const second = block + 8 * n, result = second + 8 * n;
        put(x, n, block);
        put(y, n, second);
        check(reduce(n, block, second, result));
        return getOne(result);
    } finally {
        release(block);
    }
}

/** The dot product of x and y. */
export function dot(x, y) {
    const n = pairLength(x, y);
    return n === 0 ? 0 : reducePair(x, y, n, dotAt);
}

/** The Euclidean norm of x. */
export function norm(x) {
    ready();
    const n = checkVector(x, "x");
    if (n === 0)
        return 0;
    const block = take(n + 1);
    try {
        const result = block + 8 * n;
        put(x, n, block);
        check(wasm._tarnvell_norm(n, block, result));
        return getOne(result);
    } finally {
        release(block);
    }
}

/** The cosine of the angle between x and y. */
export function cosine(x, y) {
    const n = pairLength(x, y);
    // 0 / (sqrt(0) * sqrt(0)), as the library divides for empty vectors.
    return n === 0 ? NaN : reducePair(x, y, n, cosineAt);
}

// The number of n x n matrices that data holds one after another.
function matrixCount(n, data, what) {
    ready();
    checkSize(n, "n");
    const length = checkVector(data, what);
    if (n * n > MAX_DOUBLES)
        fail(TOO_LARGE);
    if (n === 0 ? length !== 0 : length % (n * n) !== 0)
        fail(SIZES);
    return n === 0 ? 0 : length / (n * n);
}

/** The inverses of the n x n matrices laid one after another in data, one after
 *  another. */
export function inverseMany(n, data) {
    const count = matrixCount(n, data, "data");
    const length = count * n * n;
    const inverses = new Float64Array(length);
    if (length === 0)
        return inverses;
    const block = take(2 * length + 1);
    try {
        const result = block + 8 * length, failed = result + 8 * length;
        put(data, length, block);
        checkBatch(wasm._tarnvell_inverse_many_strided(count, n, block, n * n, 1, n, result, n * n, 1, n, failed),
                   () => getInt(failed));
        get(inverses, result, length);
    } finally {
        release(block);
    }
    return inverses;
}

/** The solutions of the systems a_k x_k = b_k by LU: the n x n matrices a_k laid
 *  one after another in a, the vectors b_k of n in b; the solutions one after
 *  another. */
export function solveMany(n, a, b) {
    const count = matrixCount(n, a, "a");
    if (checkVector(b, "b") !== count * n)
        fail(SIZES);
    const aLength = count * n * n, bLength = count * n;
    const solutions = new Float64Array(bLength);
    if (bLength === 0)
        return solutions;
    const block = take(aLength + 2 * bLength + 1);
    try {
        const second = block + 8 * aLength, result = second + 8 * bLength, failed = result + 8 * bLength;
        put(a, aLength, block);
        put(b, bLength, second);
        checkBatch(wasm._tarnvell_solve_lu(count, n, n, 1, block, n * n, 1, n, second, n, 1, n, result, n, 1, n, failed),
                   () => getInt(failed));
        get(solutions, result, bLength);
    } finally {
        release(block);
    }
    return solutions;
}
