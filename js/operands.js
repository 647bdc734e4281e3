// Reading and checking a call's operands. A matrix's rows, cols and data are each
// read exactly once, by readMatrix, and the call uses only what was read: a getter
// that answers differently on a second read cannot change a checked shape. Every
// operand of a call is read before any is checked, since a getter may resize or
// detach another operand's buffer. Typed arrays are measured and copied with the
// built-in methods of %TypedArray%.prototype, which run no code of the caller's:
// an own `length`, or a subclass's `set`, is ignored.
import { fail, SIZES, TOO_LARGE } from "./errors.js";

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

/** The shape and data of a matrix operand, read once; a vector is one column. */
export class Operand {
    constructor(rows, cols, data, vector) {
        this.rows = rows;
        this.cols = cols;
        this.data = data;
        this.vector = vector;
    }
}

const notMatrix = (what) => new TypeError(`${what} is not a matrix { rows, cols, data: Float64Array }`);

/** Reads m's rows, cols and data, once each. */
export function readMatrix(m, what) {
    if (m === null || typeof m !== "object")
        throw notMatrix(what);
    return new Operand(m.rows, m.cols, m.data, false);
}

/** Reads the right side of a product or a system: a vector when it is a
 *  Float64Array (its length found by checkOperand), else a matrix. */
export function readOperand(b, what) {
    return isFloat64Array(b) ? new Operand(0, 1, b, true) : readMatrix(b, what);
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

/** The checked operand of what was read: throws unless it is a matrix whose
 *  data holds rows * cols doubles, or a vector. */
export function checkOperand(operand, what) {
    if (operand.vector)
        return new Operand(checkVector(operand.data, what), 1, operand.data, true);
    const { rows, cols, data } = operand;
    if (isFloat64Array(data) && isSize(rows) && isSize(cols)) {
        const length = lengthOf.call(data);
        if (length === rows * cols && isWhole(length))
            return operand;
    }
    return checkMatrixFully(operand, what);
}

function checkMatrixFully(operand, what) {
    const { rows, cols, data } = operand;
    if (!isFloat64Array(data))
        throw notMatrix(what);
    checkSize(rows, what, ".rows");
    checkSize(cols, what, ".cols");
    const length = lengthOfArray(data, what, ".data");
    if (length !== rows * cols)
        throw new TypeError(`${what}.data holds ${length} numbers, not rows * cols = ${rows * cols}`);
    if (length > MAX_DOUBLES)
        fail(TOO_LARGE);
    return operand;
}

/** The matrix operand m, read and checked. */
export const matrixOperand = (m, what) => checkOperand(readMatrix(m, what), what);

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
        throw new TypeError(`${what} is not a vector (a Float64Array)`);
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
        throw new TypeError("out is not a Float64Array");
    if (lengthOfArray(out, "out", "") !== length)
        fail(SIZES);
}

/** Sets out's doubles to +0. */
export const zero = (out) => fill.call(out, 0);

/** Copies the Float64Array source into out from its start. */
export const copyInto = (out, source) => set.call(out, source);
