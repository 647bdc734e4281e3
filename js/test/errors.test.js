// Failures: each operation's TarnvellError with its code and the C interface's
// message, found before any computation where the shapes tell; values that are not
// matrices or vectors are TypeErrors.
import assert from "node:assert/strict";
import { test } from "node:test";

import { tarnvell, wasm } from "./package.mjs";

const { fromRows, toRows, multiply, multiplyInto, inverse, inverseInto, solve, solveInto, dot, norm, cosine,
        inverseMany, solveMany, TarnvellError } = tarnvell;

const messages = {
    "singular": "Division the line by zero",
    "not-square": "The inversion of the rectangle matrix",
    "sizes": "the operands' sizes do not fit together",
    "too-large": "a size is negative or an array is too large",
};

const square = fromRows([[2, 1], [1, 3]]);
const singular = fromRows([[1, 2], [2, 4]]);
const wide = fromRows([[1, 2, 3], [4, 5, 6]]);
const v2 = new Float64Array([1, 2]);
const v3 = new Float64Array([1, 2, 3]);
const empty = new Float64Array(0);
const huge = 50000; // huge * huge doubles are beyond 2 GiB

const failures = [
    ["inverse of a singular matrix", () => inverse(singular), "singular"],
    ["solve with a singular matrix", () => solve(singular, v2), "singular"],
    ["solve with a singular matrix, matrix right side", () => solve(singular, square), "singular"],
    ["inverseMany with one singular matrix", () => inverseMany(2, new Float64Array([...square.data, ...singular.data])),
     "singular"],
    ["solveMany with one singular matrix", () => solveMany(2, new Float64Array([...singular.data, ...square.data]),
                                                           new Float64Array(4)), "singular"],
    ["inverse of a 2 x 3 matrix", () => inverse(wide), "not-square"],
    ["solve with a 2 x 3 matrix", () => solve(wide, v2), "not-square"],
    ["multiply 2 x 3 by 2 x 2", () => multiply(wide, square), "sizes"],
    ["multiply 2 x 3 by a vector of 2", () => multiply(wide, v2), "sizes"],
    ["solve 2 x 2 with a vector of 3", () => solve(square, v3), "sizes"],
    ["solve 2 x 2 with a 3 x 1 right side", () => solve(square, fromRows([[1], [2], [3]])), "sizes"],
    ["dot of 2 and 3", () => dot(v2, v3), "sizes"],
    ["cosine of 2 and 3", () => cosine(v2, v3), "sizes"],
    ["inverseMany(2) of 6 doubles", () => inverseMany(2, new Float64Array(6)), "sizes"],
    ["inverseMany(0) of 1 double", () => inverseMany(0, new Float64Array(1)), "sizes"],
    ["solveMany(2) with 3 right-side doubles", () => solveMany(2, square.data, v3), "sizes"],
    ["a product of huge x huge doubles", () => multiply({ rows: huge, cols: 0, data: empty },
                                                        { rows: 0, cols: huge, data: empty }), "too-large"],
    ["a size beyond the library's int", () => inverse({ rows: 2 ** 31, cols: 0, data: empty }), "too-large"],
    ["inverseMany of huge x huge matrices", () => inverseMany(huge, empty), "too-large"],
    ["inverseInto of a singular matrix", () => inverseInto(singular, new Float64Array(4)), "singular"],
    ["solveInto with a 2 x 3 matrix", () => solveInto(wide, v2, new Float64Array(2)), "not-square"],
    ["multiplyInto 2 x 3 by 2 x 2", () => multiplyInto(wide, square, new Float64Array(6)), "sizes"],
    ["multiplyInto huge x huge doubles", () => multiplyInto({ rows: huge, cols: 0, data: empty },
                                                            { rows: 0, cols: huge, data: empty }, empty), "too-large"],
];

test("failures: the code and the C interface's message", () => {
    for (const [what, call, code] of failures)
        assert.throws(call, (error) => {
            assert.ok(error instanceof TarnvellError, what);
            assert.ok(error instanceof Error, what);
            assert.equal(error.name, "TarnvellError", what);
            assert.equal(error.code, code, what);
            assert.equal(error.message, messages[code], what);
            return true;
        }, what);
});

test("each status of the C interface: its code and the module's message", () => {
    const codes = ["singular", "not-square", "sizes", "too-large", "out-of-memory", "internal-error",
                   "not-positive-definite", "rank-deficient"];
    const original = wasm._tarnvell_inverse_strided;
    try {
        codes.forEach((code, k) => {
            const status = k + 1;
            wasm._tarnvell_inverse_strided = () => status;
            assert.throws(() => inverse(square), (error) => {
                assert.ok(error instanceof TarnvellError, code);
                assert.equal(error.code, code);
                assert.equal(error.message, wasm.UTF8ToString(wasm._tarnvell_status_message(status)), code);
                return true;
            });
        });
    } finally {
        wasm._tarnvell_inverse_strided = original;
    }
});

const notMatrices = [
    ["a plain array", [[1]]],
    ["null", null],
    ["data as a plain array", { rows: 1, cols: 1, data: [1] }],
    ["data as a Float32Array", { rows: 1, cols: 1, data: new Float32Array(1) }],
    ["a negative size", { rows: -1, cols: 0, data: empty }],
    ["a fractional size", { rows: 0.5, cols: 2, data: new Float64Array(1) }],
    ["data longer than rows * cols", { rows: 1, cols: 1, data: v2 }],
];

test("values that are not matrices or vectors: TypeError", () => {
    for (const [what, value] of notMatrices) {
        assert.throws(() => inverse(value), TypeError, what);
        assert.throws(() => multiply(value, square), TypeError, what);
        assert.throws(() => multiply(square, value), TypeError, what);
        assert.throws(() => solve(square, value), TypeError, what);
        assert.throws(() => multiplyInto(value, square, new Float64Array(4)), TypeError, what);
        assert.throws(() => inverseInto(value, new Float64Array(1)), TypeError, what);
        assert.throws(() => solveInto(square, value, new Float64Array(2)), TypeError, what);
        assert.throws(() => toRows(value), TypeError, what);
    }
    for (const [what, call] of [
        ["dot of plain arrays", () => dot([1], [1])],
        ["norm of a Float32Array", () => norm(new Float32Array(1))],
        ["cosine of a matrix", () => cosine(square, square)],
        ["inverseMany with a fractional n", () => inverseMany(1.5, empty)],
        ["inverseMany of a plain array", () => inverseMany(1, [1])],
        ["solveMany with a plain array right side", () => solveMany(1, new Float64Array(1), [1])],
        ["fromRows of rows of different lengths", () => fromRows([[1, 2], [3]])],
        ["fromRows of a string", () => fromRows([[1, "2"]])],
        ["fromRows of a matrix", () => fromRows(square)],
    ])
        assert.throws(call, TypeError, what);
});

test("a typed array of another type: a TypeError naming its type", () => {
    const single = new Float32Array(2);
    for (const [what, call, message] of [
        ["a matrix's data", () => inverse({ rows: 1, cols: 2, data: single }), "a.data is a Float32Array, not a Float64Array"],
        ["a right side's data", () => solve(square, { rows: 2, cols: 1, data: single }),
         "b.data is a Float32Array, not a Float64Array"],
        ["a vector", () => dot(v2, new Int32Array(2)), "y is an Int32Array, not a Float64Array"],
        ["out", () => inverseInto(square, single), "out is a Float32Array, not a Float64Array"],
        ["batched data", () => inverseMany(1, [1]), "data is an Array, not a Float64Array"],
        ["not a matrix", () => inverse(v2), "a is not a matrix { rows, cols, data: Float64Array }: it is a Float64Array"],
    ])
        assert.throws(call, { name: "TypeError", message }, what);
});

test("a batched call's failure: the first failing matrix's index", () => {
    const batch = (...matrices) => new Float64Array(matrices.flatMap((m) => [...m.data]));
    for (const [what, call, index] of [
        ["inverseMany, the third of four", () => inverseMany(2, batch(square, square, singular, singular)), 2],
        ["inverseMany, the first", () => inverseMany(2, batch(singular, square)), 0],
        ["solveMany, the second of three", () => solveMany(2, batch(square, singular, square), new Float64Array(6)), 1],
    ])
        assert.throws(call, (error) => error instanceof TarnvellError && error.code === "singular" &&
                                       error.index === index && error.message === messages.singular, what);
    assert.throws(() => inverse(singular), (error) => error.code === "singular" && !("index" in error));
    assert.throws(() => inverseMany(2, new Float64Array(3)), (error) => error.code === "sizes" && !("index" in error));
});
