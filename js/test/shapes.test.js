// The matrix form: fromRows and toRows, the results' shapes, empty dimensions, and
// operands left as they were.
import assert from "node:assert/strict";
import { test } from "node:test";

import { moduleCalls, randomMatrix, sameBits, tarnvell } from "./package.mjs";

const { fromRows, toRows, multiply, multiplyInto, inverse, inverseInto, solve, solveInto, dot, norm, cosine,
        inverseMany, solveMany } = tarnvell;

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

const empty = new Float64Array(0);
const none = (rows, cols) => ({ rows, cols, data: rows * cols === 0 ? empty : new Float64Array(rows * cols) });
const singular = { rows: 3, cols: 3, data: new Float64Array(9) };
// An out array holding what an empty sum must overwrite.
const dirty = (length) => new Float64Array(length).fill(-0);

// Per case: its name, the call, and the result's rows, cols (undefined for a vector
// or a number) and doubles.
const emptyCases = [
    ["(0 x 5) (5 x 3)", () => multiply(none(0, 5), none(5, 3)), 0, 3, []],
    ["(3 x 0) (0 x 4): the sum of no terms", () => multiply(none(3, 0), none(0, 4)), 3, 4, Array(12).fill(0)],
    ["(2 x 0) times a vector of 0", () => multiply(none(2, 0), empty), undefined, undefined, [0, 0]],
    ["(0 x 2) times a vector of 2", () => multiply(none(0, 2), new Float64Array(2)), undefined, undefined, []],
    ["multiplyInto, (2 x 0) (0 x 2)", () => multiplyInto(none(2, 0), none(0, 2), dirty(4)), undefined, undefined,
     [0, 0, 0, 0]],
    ["multiplyInto, (2 x 0) times a vector", () => multiplyInto(none(2, 0), empty, dirty(2)), undefined, undefined,
     [0, 0]],
    ["inverse of 0 x 0", () => inverse(none(0, 0)), 0, 0, []],
    ["inverseInto of 0 x 0", () => inverseInto(none(0, 0), new Float64Array(0)), undefined, undefined, []],
    ["solve 0 x 0 with a vector of 0", () => solve(none(0, 0), empty), undefined, undefined, []],
    ["solve 0 x 0 with 0 x 4", () => solve(none(0, 0), none(0, 4)), 0, 4, []],
    ["solve 3 x 3, singular, with 3 x 0", () => solve(singular, none(3, 0)), 3, 0, []],
    ["solveInto 3 x 3 with 3 x 0", () => solveInto(singular, none(3, 0), new Float64Array(0)), undefined, undefined,
     []],
    ["dot of two empty vectors", () => dot(empty, empty), undefined, undefined, [0]],
    ["norm of an empty vector", () => norm(empty), undefined, undefined, [0]],
    ["cosine of two empty vectors: 0 / 0", () => cosine(empty, empty), undefined, undefined, [NaN]],
    ["inverseMany of no 3 x 3 matrix", () => inverseMany(3, empty), undefined, undefined, []],
    ["inverseMany of 0 x 0 matrices", () => inverseMany(0, empty), undefined, undefined, []],
    ["solveMany of no system", () => solveMany(2, empty, empty), undefined, undefined, []],
];

test("empty operands or results: returned at once, without the module", () => {
    for (const [what, call, rows, cols, doubles] of emptyCases) {
        let result;
        assert.deepEqual(moduleCalls(() => (result = call())), {}, what);
        const data = typeof result === "number" ? [result] : rows === undefined ? result : result.data;
        if (rows !== undefined)
            assert.deepEqual([result.rows, result.cols], [rows, cols], what);
        assert.ok(sameBits(data, doubles), `${what}: ${[...data]}`);
    }
});

test("empty dimensions", () => {
    const empty = new Float64Array(0);
    const zeros = multiply({ rows: 2, cols: 0, data: empty }, { rows: 0, cols: 3, data: empty });
    assert.deepEqual(toRows(zeros), [[0, 0, 0], [0, 0, 0]]);
    assert.deepEqual(inverse({ rows: 0, cols: 0, data: empty }), { rows: 0, cols: 0, data: empty });
    assert.deepEqual(solve({ rows: 0, cols: 0, data: empty }, empty), empty);
    assert.equal(norm(empty), 0);
});
