// Operands stored by rows ({ order: "row" }): each operation's bits equal those on
// the same matrix stored by columns, the C interface reading the rows in place
// (the strides it is given, not a transposed copy); a result is stored by columns.
import assert from "node:assert/strict";
import { test } from "node:test";

import { randomMatrix, sameBits, tarnvell, wasm } from "./package.mjs";

const { fromRows, toRows, multiply, multiplyInto, inverse, inverseInto, solve, solveInto } = tarnvell;

// The matrix m stored by rows.
function byRows(m) {
    const data = new Float64Array(m.rows * m.cols);
    for (let i = 0; i < m.rows; ++i)
        for (let j = 0; j < m.cols; ++j)
            data[i * m.cols + j] = m.data[i + j * m.rows];
    return { rows: m.rows, cols: m.cols, data, order: "row" };
}

const dataOf = (result) => (result instanceof Float64Array ? result : result.data);

// Per case: its name and the call on operands a (n x n, or 3 x n for products),
// b (n x 4, or n x 3) and x (n).
const cases = [
    ["multiply, matrix", (a, b) => multiply(a, b)],
    ["multiply, vector", (a, b, x, n) => multiply(a, x)],
    ["multiplyInto", (a, b, x, n) => multiplyInto(a, b, new Float64Array(a.rows * b.cols))],
    ["inverse", (a) => inverse(a)],
    ["inverseInto", (a, b, x, n) => inverseInto(a, new Float64Array(n * n))],
    ["solve, vector", (a, b, x) => solve(a, x)],
    ["solve, matrix", (a, b) => solve(a, b)],
    ["solveInto, matrix", (a, b, x, n) => solveInto(a, b, new Float64Array(n * b.cols))],
];

test("operands by rows: the bits of the same operands by columns", () => {
    for (const n of [1, 2, 5, 17, 40]) {
        const a = randomMatrix(n, n, n, n), b = randomMatrix(n, 4, n + 1), x = randomMatrix(n, 1, n + 2).data;
        for (const [what, call] of cases) {
            const expected = dataOf(call(a, b, x, n));
            for (const [operands, which] of [[[byRows(a), b], "a"], [[a, byRows(b)], "b"], [[byRows(a), byRows(b)], "both"]]) {
                const got = call(...operands, x, n);
                assert.ok(sameBits(dataOf(got), expected), `${what}, n=${n}, ${which} by rows`);
                if (!(got instanceof Float64Array))
                    assert.equal(got.order, undefined, what);
            }
        }
    }
    const wide = randomMatrix(3, 7, 9), tall = randomMatrix(7, 2, 10);
    assert.ok(sameBits(multiply(byRows(wide), byRows(tall)).data, multiply(wide, tall).data), "3 x 7 times 7 x 2");
});

test("the strided functions read the rows in place; order: column is the default", () => {
    const a = fromRows([[1, 2, 3], [4, 5, 6]]);
    const rows = byRows(a);
    const original = wasm._tarnvell_multiply_vector_strided;
    const seen = [];
    wasm._tarnvell_multiply_vector_strided = (...args) => {
        seen.push([args[3], args[4], Array.from(wasm.HEAPF64.subarray(args[2] >>> 3, (args[2] >>> 3) + 6))]);
        return original(...args);
    };
    try {
        multiply(rows, new Float64Array(3));
        multiply({ ...a, order: "column" }, new Float64Array(3));
    } finally {
        wasm._tarnvell_multiply_vector_strided = original;
    }
    assert.deepEqual(seen, [[3, 1, [1, 2, 3, 4, 5, 6]], [1, 2, [1, 4, 2, 5, 3, 6]]]);
    assert.deepEqual(toRows(rows), [[1, 2, 3], [4, 5, 6]]);
});

test("an order other than row or column: TypeError naming it", () => {
    const m = { rows: 1, cols: 1, data: new Float64Array(1) };
    for (const order of ["rows", "Row", null, 1])
        for (const call of [() => inverse({ ...m, order }), () => multiply(m, { ...m, order }), () => toRows({ ...m, order })])
            assert.throws(call, { name: "TypeError", message: /order is neither "column" nor "row"/ }, String(order));
});
