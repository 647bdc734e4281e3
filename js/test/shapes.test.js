// The matrix form: fromRows and toRows, the results' shapes, empty dimensions, and
// operands left as they were.
import assert from "node:assert/strict";
import { test } from "node:test";

import { randomMatrix, tarnvell } from "./package.mjs";

const { fromRows, toRows, multiply, inverse, solve, norm } = tarnvell;

test("fromRows stores by columns and toRows gives the rows back", () => {
    const a = fromRows([[1, 2, 3], [4, 5, -0]]);
    assert.equal(a.rows, 2);
    assert.equal(a.cols, 3);
    assert.deepEqual([...a.data], [1, 4, 2, 5, 3, -0]);
    assert.ok(Object.is(toRows(a)[1][2], -0));
    assert.deepEqual(toRows(a), [[1, 2, 3], [4, 5, -0]]);
    assert.deepEqual(fromRows([]), { rows: 0, cols: 0, data: new Float64Array(0) });
    assert.deepEqual(fromRows([[], []]), { rows: 2, cols: 0, data: new Float64Array(0) });
    assert.deepEqual(toRows(fromRows([[], []])), [[], []]);
});

test("results have the shapes of the operations and the operands keep their values", () => {
    const a = randomMatrix(3, 5, 1), b = randomMatrix(5, 2, 2), s = randomMatrix(3, 3, 3, 3);
    const x = new Float64Array([1, 2, 3, 4, 5]), y = new Float64Array([1, 2, 3]);
    const copies = [a, b, s].map((m) => m.data.slice());
    const product = multiply(a, b);
    assert.deepEqual([product.rows, product.cols, product.data.length], [3, 2, 6]);
    assert.ok(multiply(a, x) instanceof Float64Array);
    assert.equal(multiply(a, x).length, 3);
    assert.deepEqual([inverse(s).rows, inverse(s).cols], [3, 3]);
    assert.equal(solve(s, y).length, 3);
    const solutions = solve(s, randomMatrix(3, 4, 4));
    assert.deepEqual([solutions.rows, solutions.cols], [3, 4]);
    [a, b, s].forEach((m, k) => assert.deepEqual(m.data, copies[k]));
    assert.deepEqual([...x], [1, 2, 3, 4, 5]);
});

test("empty dimensions", () => {
    const empty = new Float64Array(0);
    const zeros = multiply({ rows: 2, cols: 0, data: empty }, { rows: 0, cols: 3, data: empty });
    assert.deepEqual(toRows(zeros), [[0, 0, 0], [0, 0, 0]]);
    assert.deepEqual(inverse({ rows: 0, cols: 0, data: empty }), { rows: 0, cols: 0, data: empty });
    assert.deepEqual(solve({ rows: 0, cols: 0, data: empty }, empty), empty);
    assert.equal(norm(empty), 0);
});
