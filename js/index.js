// Tarnvell for JavaScript: the library's operations, compiled to WebAssembly with
// its C interface, over matrices stored by columns in Float64Arrays. Every result
// has the bits of the native library's on the same operands.
//
// Each call copies its operands into one block of the module's memory, followed by
// room for the result, calls the C interface, copies the result out and releases
// the block, so nothing stays allocated between calls.
import { wasm } from "./module.js";

const statusCodes = [undefined, "singular", "not-square", "sizes", "too-large", "out-of-memory"];
const SINGULAR = 1;
const NOT_SQUARE = 2;
const SIZES = 3;
const TOO_LARGE = 4;
const OUT_OF_MEMORY = 5;
const messages = statusCodes.map((_, status) => wasm.UTF8ToString(wasm._tarnvell_status_message(status)));

// The largest size, and the most doubles in one array, that the library's int sizes
// and the module's 32-bit addresses allow.
const INT_MAX = 2147483647;
const MAX_DOUBLES = Math.floor(INT_MAX / 8);

/** A failure of an operation: `code` names it, `message` is the C interface's text. */
export class TarnvellError extends Error {
    constructor(code, message) {
        super(message);
        this.name = "TarnvellError";
        this.code = code;
    }
}

function fail(status) {
    throw new TarnvellError(statusCodes[status], messages[status]);
}

function checkSize(value, what) {
    if (!Number.isInteger(value) || value < 0)
        throw new TypeError(`${what} is not a size (a non-negative integer): ${value}`);
    if (value > INT_MAX)
        fail(TOO_LARGE);
}

function checkVector(x, what) {
    if (!(x instanceof Float64Array))
        throw new TypeError(`${what} is not a vector (a Float64Array)`);
    if (x.length > MAX_DOUBLES)
        fail(TOO_LARGE);
}

function checkMatrix(m, what) {
    if (m === null || typeof m !== "object" || !(m.data instanceof Float64Array))
        throw new TypeError(`${what} is not a matrix { rows, cols, data: Float64Array }`);
    checkSize(m.rows, `${what}.rows`);
    checkSize(m.cols, `${what}.cols`);
    if (m.data.length !== m.rows * m.cols)
        throw new TypeError(
            `${what}.data holds ${m.data.length} numbers, not rows * cols = ${m.rows * m.cols}`);
    if (m.data.length > MAX_DOUBLES)
        fail(TOO_LARGE);
}

// A result of rows * cols doubles must fit one array of the module's memory.
function checkResult(rows, cols) {
    if (rows * cols > MAX_DOUBLES)
        fail(TOO_LARGE);
}

// Allocates doubles doubles of the module's memory; throws out-of-memory when the
// allocator cannot, leaving the module as it was.
function allocate(doubles) {
    if (doubles > MAX_DOUBLES)
        fail(OUT_OF_MEMORY);
    const block = wasm._malloc(Math.max(doubles, 1) * 8);
    if (block === 0)
        fail(OUT_OF_MEMORY);
    return block;
}

// compute(x's address, the result's address) on a copy of x followed by room for
// resultLength doubles; returns a copy of the result.
function run1(x, resultLength, compute) {
    const block = allocate(x.length + resultLength);
    const at = block >>> 3;
    wasm.HEAPF64.set(x, at);
    const result = block + x.length * 8;
    const status = compute(block, result);
    // The memory may have grown during the call, which replaces HEAPF64.
    const copy = status === 0 ? wasm.HEAPF64.slice(at + x.length, at + x.length + resultLength) : undefined;
    wasm._free(block);
    if (status !== 0)
        fail(status);
    return copy;
}

// compute(x's address, y's address, the result's address) on copies of x and y
// followed by room for resultLength doubles; returns a copy of the result.
function run2(x, y, resultLength, compute) {
    const block = allocate(x.length + y.length + resultLength);
    const at = block >>> 3;
    wasm.HEAPF64.set(x, at);
    wasm.HEAPF64.set(y, at + x.length);
    const second = block + x.length * 8;
    const result = second + y.length * 8;
    const status = compute(block, second, result);
    const from = at + x.length + y.length;
    const copy = status === 0 ? wasm.HEAPF64.slice(from, from + resultLength) : undefined;
    wasm._free(block);
    if (status !== 0)
        fail(status);
    return copy;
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
    checkMatrix(a, "a");
    const rows = [];
    for (let i = 0; i < a.rows; ++i) {
        const row = new Array(a.cols);
        for (let j = 0; j < a.cols; ++j)
            row[j] = a.data[i + j * a.rows];
        rows.push(row);
    }
    return rows;
}

/** a times b: a matrix when b is one, a vector when b is a Float64Array. */
export function multiply(a, b) {
    checkMatrix(a, "a");
    if (b instanceof Float64Array) {
        checkVector(b, "b");
        if (a.cols !== b.length)
            fail(SIZES);
        return run2(a.data, b, a.rows,
                    (pa, pb, pr) => wasm._tarnvell_multiply_vector(a.rows, a.cols, pa, b.length, pb, pr));
    }
    checkMatrix(b, "b");
    if (a.cols !== b.rows)
        fail(SIZES);
    checkResult(a.rows, b.cols);
    const data = run2(a.data, b.data, a.rows * b.cols,
                      (pa, pb, pr) => wasm._tarnvell_multiply(a.rows, a.cols, pa, b.rows, b.cols, pb, pr));
    return { rows: a.rows, cols: b.cols, data };
}

/** The inverse of the square matrix a. */
export function inverse(a) {
    checkMatrix(a, "a");
    if (a.rows !== a.cols)
        fail(NOT_SQUARE);
    const data = run1(a.data, a.data.length, (pa, pr) => wasm._tarnvell_inverse(a.rows, a.cols, pa, pr));
    return { rows: a.rows, cols: a.cols, data };
}

/** The solution x of a x = b: a vector when b is a Float64Array, a matrix (one
 *  solution per column) when b is a matrix. */
export function solve(a, b) {
    checkMatrix(a, "a");
    const vector = b instanceof Float64Array;
    if (vector)
        checkVector(b, "b");
    else
        checkMatrix(b, "b");
    if (a.rows !== a.cols)
        fail(NOT_SQUARE);
    const bRows = vector ? b.length : b.rows;
    const bCols = vector ? 1 : b.cols;
    if (bRows !== a.rows)
        fail(SIZES);
    const data = run2(a.data, vector ? b : b.data, bRows * bCols,
                      (pa, pb, pr) => wasm._tarnvell_solve(a.rows, a.cols, pa, bRows, bCols, pb, pr));
    return vector ? data : { rows: bRows, cols: bCols, data };
}

/** The dot product of x and y. */
export function dot(x, y) {
    checkVector(x, "x");
    checkVector(y, "y");
    if (x.length !== y.length)
        fail(SIZES);
    return run2(x, y, 1, (px, py, pr) => wasm._tarnvell_dot(x.length, px, y.length, py, pr))[0];
}

/** The Euclidean norm of x. */
export function norm(x) {
    checkVector(x, "x");
    return run1(x, 1, (px, pr) => wasm._tarnvell_norm(x.length, px, pr))[0];
}

/** The cosine of the angle between x and y. */
export function cosine(x, y) {
    checkVector(x, "x");
    checkVector(y, "y");
    if (x.length !== y.length)
        fail(SIZES);
    return run2(x, y, 1, (px, py, pr) => wasm._tarnvell_cosine(x.length, px, y.length, py, pr))[0];
}

// The number of n x n matrices that data holds one after another.
function matrixCount(n, data, what) {
    checkSize(n, "n");
    checkVector(data, what);
    if (n * n > MAX_DOUBLES)
        fail(TOO_LARGE);
    if (n === 0 ? data.length !== 0 : data.length % (n * n) !== 0)
        fail(SIZES);
    return n === 0 ? 0 : data.length / (n * n);
}

/** The inverses of the n x n matrices laid one after another in data, one after
 *  another. */
export function inverseMany(n, data) {
    const count = matrixCount(n, data, "data");
    return run1(data, data.length, (pa, pr) => wasm._tarnvell_inverse_many(count, n, pa, pr));
}

/** The solutions of the systems a_k x_k = b_k: the n x n matrices a_k laid one
 *  after another in a, the vectors b_k of n in b; the solutions one after another. */
export function solveMany(n, a, b) {
    const count = matrixCount(n, a, "a");
    checkVector(b, "b");
    if (b.length !== count * n)
        fail(SIZES);
    return run2(a, b, b.length, (pa, pb, pr) => wasm._tarnvell_solve_many(count, n, pa, 1, pb, pr));
}
