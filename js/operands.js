// Reading and checking a call's operands. A matrix's rows, cols and data are each
// read exactly once, by Matrix or Pair, and the call uses only what was read: a
// getter that answers differently on a second read cannot change a checked shape.
// Every operand of a call is read before any is checked, since a getter may resize
// or detach another operand's buffer. Typed arrays are measured and written with
// the built-in methods of %TypedArray%.prototype, which run no code of the
// caller's: an own `length`, or a subclass's `set`, is ignored.
import { fail, NOT_SQUARE, SIZES, TOO_LARGE } from "./errors.js";

// The largest size, and the most doubles in one array, that the library's int sizes
// and the module's 32-bit addresses allow.
const INT_MAX = 2147483647;
export const MAX_DOUBLES = Math.floor(INT_MAX / 8);

const typedArrayPrototype = Object.getPrototypeOf(Float64Array.prototype);
const getter = (name) => Object.getOwnPropertyDescriptor(typedArrayPrototype, name).get;
const tagOf = getter(Symbol.toStringTag);
const lengthOf = getter("length");
const { at, fill, set } = typedArrayPrototype;

/** True when x is a Float64Array (of this realm or another, or a subclass's). */
export const isFloat64Array = (x) => tagOf.call(x) === "Float64Array";

/** True when x is an Int32Array (of this realm or another, or a subclass's). */
export const isInt32Array = (x) => tagOf.call(x) === "Int32Array";

/** The number of ints in the Int32Array x, as the built-in getter gives it. */
export const lengthOfInts = (x) => lengthOf.call(x);

// The number of doubles in the Float64Array x, what + field in messages (built
// only on failure, as are all of this file's). A view of a detached buffer, or
// one that its shrunk resizable buffer no longer holds, reports a length of 0
// and fails the built-in methods' checks: a TypeError here.
function lengthOfArray(x, what, field) {
    const length = lengthOf.call(x);
    if (length === 0) {
        try {
            at.call(x, 0);
        } catch {
            throw new TypeError(`${what}${field} is a view of a detached buffer or beyond its buffer's end`);
        }
    }
    return length;
}

// What x is, for messages: a typed array by its type ("a Float32Array"), anything
// else by typeof.
function describe(x) {
    const tag = tagOf.call(x);
    if (tag !== undefined)
        return `${/^[AEIOU]/.test(tag) ? "an" : "a"} ${tag}`;
    if (x === null || x === undefined)
        return String(x);
    if (Array.isArray(x))
        return "an Array";
    return typeof x === "object" ? "an object" : `a ${typeof x}`;
}
const notMatrix = (what, m) =>
    new TypeError(`${what} is not a matrix { rows, cols, data: Float64Array }: it is ${describe(m)}`);
const notFloat64Array = (what, x) => new TypeError(`${what} is ${describe(x)}, not a Float64Array`);
const isObject = (m) => typeof m === "object" && m !== null;
// An array or a typed array, which a matrix is not: told apart only once a matrix
// operand's checks failed.
const isArray = (m) => Array.isArray(m) || tagOf.call(m) !== undefined;

// True when an operand's order says it is stored by rows, false for by columns
// (the default), which the C interface's strided functions read in place.
function byRows(order, what) {
    if (order === undefined || order === "column")
        return false;
    if (order === "row")
        return true;
    throw new TypeError(`${what}.order is neither "column" nor "row": ${String(order)}`);
}

/** A matrix operand's shape, data and order, read once and checked, with the
 *  distances in doubles between its consecutive rows and columns (rowStride,
 *  colStride). */
export class Matrix {
    constructor(m, what) {
        if (!isObject(m))
            throw notMatrix(what, m);
        this.rows = m.rows;
        this.cols = m.cols;
        this.data = m.data;
        const order = m.order;
        checkMatrix(m, this.rows, this.cols, this.data, what);
        const rows = byRows(order, what);
        this.rowStride = rows ? this.cols : 1;
        this.colStride = rows ? 1 : this.rows;
    }
}

/** A square matrix operand, read once and checked; "not-square" otherwise. */
export function squareOperand(a, what = "a") {
    const x = new Matrix(a, what);
    if (x.rows !== x.cols)
        fail(NOT_SQUARE);
    return x;
}

/** The operands of a product or a system: the matrix a, rows x cols of left with
 *  strides (rowStride, colStride), and the right side b, rightRows x rightCols of
 *  right with strides (rightRowStride, rightColStride), a matrix or a vector (one
 *  column). Both are read before either is checked. */
export class Pair {
    constructor(a, b) {
        if (!isObject(a))
            throw notMatrix("a", a);
        this.rows = a.rows;
        this.cols = a.cols;
        this.left = a.data;
        const order = a.order;
        let rightOrder;
        this.vector = isFloat64Array(b);
        if (this.vector) {
            this.rightRows = 0;
            this.rightCols = 1;
            this.right = b;
        } else {
            if (!isObject(b))
                throw notMatrix("b", b);
            this.rightRows = b.rows;
            this.rightCols = b.cols;
            this.right = b.data;
            rightOrder = b.order;
        }
        checkMatrix(a, this.rows, this.cols, this.left, "a");
        const rows = byRows(order, "a");
        this.rowStride = rows ? this.cols : 1;
        this.colStride = rows ? 1 : this.rows;
        if (this.vector)
            this.rightRows = checkVector(b, "b");
        else
            checkMatrix(b, this.rightRows, this.rightCols, this.right, "b");
        const rightRows = byRows(rightOrder, "b");
        this.rightRowStride = rightRows ? this.rightCols : 1;
        this.rightColStride = rightRows ? 1 : this.rightRows;
    }
}

/** Throws unless value is a size the library takes. */
export function checkSize(value, what, field = "") {
    if (!Number.isInteger(value) || value < 0)
        throw new TypeError(`${what}${field} is not a size (a non-negative integer): ${value}`);
    if (value > INT_MAX)
        fail(TOO_LARGE);
}

// What the checks below accept at once, with little enough code for the JIT to
// inline into every call: a size, and an array of 1 to MAX_DOUBLES doubles. All
// else, valid or not, takes the full checks.
const isSize = (value) => Number.isInteger(value) && value >= 0 && value <= INT_MAX;
const isWhole = (length) => length > 0 && length <= MAX_DOUBLES;

// Throws unless rows, cols and data, read from the matrix m, describe one: data a
// Float64Array of rows * cols doubles.
function checkMatrix(m, rows, cols, data, what) {
    if (!(isFloat64Array(data) && isSize(rows) && isSize(cols) && lengthOf.call(data) === rows * cols &&
          isWhole(rows * cols)))
        checkMatrixFully(m, rows, cols, data, what);
}

function checkMatrixFully(m, rows, cols, data, what) {
    if (isArray(m))
        throw notMatrix(what, m);
    if (!isFloat64Array(data))
        throw notFloat64Array(`${what}.data`, data);
    checkSize(rows, what, ".rows");
    checkSize(cols, what, ".cols");
    const length = lengthOfArray(data, what, ".data");
    if (length !== rows * cols)
        throw new TypeError(`${what}.data holds ${length} numbers, not rows * cols = ${rows * cols}`);
    if (length > MAX_DOUBLES)
        fail(TOO_LARGE);
}

/** The length of the vector x; throws unless it is a Float64Array. */
export function checkVector(x, what) {
    if (isFloat64Array(x)) {
        const length = lengthOf.call(x);
        if (isWhole(length))
            return length;
    }
    return checkVectorFully(x, what);
}

function checkVectorFully(x, what) {
    if (!isFloat64Array(x))
        throw notFloat64Array(what, x);
    const length = lengthOfArray(x, what, "");
    if (length > MAX_DOUBLES)
        fail(TOO_LARGE);
    return length;
}

/** Throws unless a result of rows * cols doubles fits one array of the module's
 *  memory. */
export function checkResult(rows, cols) {
    if (rows * cols > MAX_DOUBLES)
        fail(TOO_LARGE);
}

/** Throws unless out is a Float64Array of length doubles, the result's. */
export function checkOut(out, length) {
    if (!isFloat64Array(out) || lengthOf.call(out) !== length || length === 0)
        checkOutFully(out, length);
}

function checkOutFully(out, length) {
    if (!isFloat64Array(out))
        throw notFloat64Array("out", out);
    if (lengthOfArray(out, "out", "") !== length)
        fail(SIZES);
}

/** Sets out's doubles to +0. */
export const zero = (out) => fill.call(out, 0);

/** Copies the Float64Array source into out from its start. */
export const copyInto = (out, source) => set.call(out, source);
