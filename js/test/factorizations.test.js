// The factorizations' calls: their failures with the C interface's codes and
// messages, values that are not their operands, empty shapes, operands stored by
// rows, what each reads of its operands, and that many calls, half of them failing,
// keep no memory. Their bits are bits.test.js's.
import assert from "node:assert/strict";
import { test } from "node:test";

import { bytesInUse, randomMatrix, sameBits, tarnvell } from "./package.mjs";

const { fromRows, multiply, solve, solveInto, det, slogdet, cholesky, qr, lstsq, luFactor, luSolve, TarnvellError } =
    tarnvell;

const square = fromRows([[4, 1], [1, 3]]);
const singular = fromRows([[1, 2], [2, 4]]);
const wide = fromRows([[1, 2, 3], [4, 5, 6]]);
const tall = fromRows([[1, 2], [3, 4], [5, 7]]);
const dependent = fromRows([[1, 0], [2, 0], [3, 0]]);
const v2 = new Float64Array([1, 2]);
const v3 = new Float64Array([1, 2, 3]);

const messages = {
    "singular": "Division the line by zero",
    "not-square": "The inversion of the rectangle matrix",
    "sizes": "the operands' sizes do not fit together",
    "not-positive-definite": "not positive definite",
    "rank-deficient": "rank deficient",
};

const failures = [
    ["det of a 2 x 3 matrix", () => det(wide), "not-square"],
    ["slogdet of a 2 x 3 matrix", () => slogdet(wide), "not-square"],
    ["cholesky of a 2 x 3 matrix", () => cholesky(wide), "not-square"],
    ["luFactor of a 2 x 3 matrix", () => luFactor(wide), "not-square"],
    ["solve by LU with a singular matrix", () => solve(singular, v2), "singular"],
    ["cholesky of an indefinite matrix", () => cholesky(fromRows([[1, 2], [2, 1]])), "not-positive-definite"],
    ["cholesky of a zero matrix", () => cholesky(fromRows([[0, 0], [0, 0]])), "not-positive-definite"],
    ["cholesky with a NaN pivot", () => cholesky(fromRows([[NaN, 0], [0, 1]])), "not-positive-definite"],
    ["lstsq with more columns than rows", () => lstsq(wide, v2), "rank-deficient"],
    ["lstsq with dependent columns", () => lstsq(dependent, v3), "rank-deficient"],
    ["lstsq with a right side of 2 rows for 3", () => lstsq(tall, v2), "sizes"],
    ["luSolve of a singular matrix's factors", () => luSolve(luFactor(singular), v2), "singular"],
    ["luSolve with a right side of 3 rows for 2", () => luSolve(luFactor(square), v3), "sizes"],
    ["luSolve of a 2 x 3 lu", () => luSolve({ lu: wide, pivots: new Int32Array(2) }, v2), "sizes"],
];

test("failures: the code and the C interface's message, no index for one matrix", () => {
    for (const [what, call, code] of failures)
        assert.throws(call, (error) => {
            assert.ok(error instanceof TarnvellError, what);
            assert.equal(error.code, code, what);
            assert.equal(error.message, messages[code], what);
            assert.equal(error.index, undefined, what);
            return true;
        }, what);
});

test("values that are not operands: TypeError", () => {
    const f = luFactor(square);
    for (const [what, call, message] of [
        ["det of an array", () => det([[1]]), /a is not a matrix/],
        ["qr of a Float32Array's matrix", () => qr({ rows: 1, cols: 1, data: new Float32Array(1) }),
         /a.data is a Float32Array/],
        ["lstsq with a plain array", () => lstsq(tall, [1, 2, 3]), /b is not a matrix/],
        ["luSolve of null", () => luSolve(null, v2), /factor is not an LU factorization/],
        ["pivots as a plain array", () => luSolve({ lu: f.lu, pivots: [1, 1] }, v2), /Int32Array of 2 row indices/],
        ["pivots of 1 for 2 rows", () => luSolve({ lu: f.lu, pivots: new Int32Array(1) }, v2),
         /Int32Array of 2 row indices/],
        ["a pivot beyond the rows", () => luSolve({ lu: f.lu, pivots: new Int32Array([0, 2]) }, v2),
         /pivots\[1\] is not a row index of the 2 rows: 2/],
        ["a negative pivot", () => luSolve({ lu: f.lu, pivots: new Int32Array([-1, 1]) }, v2), /pivots\[0\]/],
    ])
        assert.throws(call, { name: "TypeError", message }, what);
});

const empty = (rows, cols) => ({ rows, cols, data: new Float64Array(rows * cols) });

test("empty shapes: numpy's results", () => {
    assert.equal(det(empty(0, 0)), 1);
    assert.deepEqual(slogdet(empty(0, 0)), { sign: 1, logAbsDet: 0 });
    assert.deepEqual(cholesky(empty(0, 0)), empty(0, 0));
    assert.deepEqual(qr(empty(3, 0)), { q: empty(3, 0), r: empty(0, 0) });
    assert.deepEqual(qr(empty(0, 3)), { q: empty(0, 0), r: empty(0, 3) });
    assert.deepEqual(luFactor(empty(0, 0)), { lu: empty(0, 0), pivots: new Int32Array(0) });
    assert.deepEqual(luSolve(luFactor(square), empty(2, 0)), empty(2, 0));
    assert.deepEqual(lstsq(tall, empty(3, 0)), { x: empty(2, 0), residuals: new Float64Array(0), rank: 2 });
    // No column: x is empty and the residual is b's own sum of squares.
    assert.deepEqual(lstsq(empty(3, 0), v3), { x: new Float64Array(0), residuals: new Float64Array([14]), rank: 0 });
});

// The matrix m stored by rows.
function byRows(m) {
    const data = new Float64Array(m.rows * m.cols);
    for (let i = 0; i < m.rows; ++i)
        for (let j = 0; j < m.cols; ++j)
            data[i * m.cols + j] = m.data[i + j * m.rows];
    return { rows: m.rows, cols: m.cols, data, order: "row" };
}

// Each call's doubles, to compare bits.
const flat = (x) => {
    if (typeof x === "number")
        return [x];
    if (x instanceof Float64Array || x instanceof Int32Array)
        return [...x];
    if ("data" in x)
        return [...x.data];
    return Object.values(x).flatMap(flat);
};

test("operands by rows: the bits of the same operands by columns", () => {
    for (const n of [1, 3, 17, 40]) {
        const a = randomMatrix(n, n, n, n);
        const spd = multiply(byRows(a), a); // a^T a
        const t = randomMatrix(n + 3, n, n + 1), b = randomMatrix(n + 3, 2, n + 2), c = randomMatrix(n, 2, n + 3);
        const cases = [
            ["det", (x) => det(x), a],
            ["slogdet", (x) => slogdet(x), a],
            ["cholesky", (x) => cholesky(x), spd],
            ["qr", (x) => qr(x), t],
            ["lstsq, a", (x) => lstsq(x, b), t],
            ["lstsq, b", (x) => lstsq(t, x), b],
            ["luFactor", (x) => luFactor(x), a],
            ["luSolve, lu", (x) => luSolve({ lu: x, pivots: luFactor(a).pivots }, c), luFactor(a).lu],
            ["luSolve, b", (x) => luSolve(luFactor(a), x), c],
            ["solve", (x) => solve(x, c), a],
        ];
        for (const [what, call, operand] of cases)
            assert.ok(sameBits(flat(call(byRows(operand))), flat(call(operand))), `${what}, n=${n}`);
    }
});

test("what each call reads: cholesky a's lower triangle; luSolve the factors of solve", () => {
    const a = multiply(byRows(randomMatrix(5, 5, 1, 5)), randomMatrix(5, 5, 1, 5));
    const lowerOnly = { ...a, data: a.data.map((x, k) => (k % 5 < Math.floor(k / 5) ? NaN : x)) };
    assert.ok(sameBits(cholesky(lowerOnly).data, cholesky(a).data));
    for (const n of [1, 4, 17, 40]) {
        const m = randomMatrix(n, n, n, 1), b = randomMatrix(n, 3, n + 1);
        const expected = solve(m, b).data;
        assert.ok(sameBits(luSolve(luFactor(m), b).data, expected), `n=${n}`);
        assert.ok(sameBits(solveInto(m, b, new Float64Array(3 * n)), expected), `solveInto, n=${n}`);
    }
});

test("many factorizations, half of them failing, leave the bytes in use as they were", () => {
    // Operands within the kept block and beyond it.
    const small = randomMatrix(4, 4, 1, 4), large = randomMatrix(40, 40, 2, 40);
    const smallSpd = multiply(byRows(small), small), largeSpd = multiply(byRows(large), large);
    const negated = { rows: 40, cols: 40, data: large.data.map((x) => -x) };
    const rights = randomMatrix(40, 3, 3);
    const calls = [
        () => det(large), () => slogdet(small), () => cholesky(smallSpd), () => cholesky(largeSpd), () => qr(large),
        () => lstsq(large, rights), () => luSolve(luFactor(large), rights), () => solve(small, rights.data.subarray(0, 4)),
        () => cholesky(negated), () => lstsq(empty(40, 40), rights), () => luSolve(luFactor(empty(40, 40)), rights),
        () => solve(empty(40, 40), rights), () => luSolve({ lu: large.data, pivots: [] }, rights),
    ];
    calls.forEach((call) => { try { call(); } catch {} });
    const used = bytesInUse();
    for (let round = 0; round < 30; ++round)
        calls.forEach((call) => { try { call(); } catch {} });
    assert.equal(bytesInUse(), used);
    assert.equal(calls.filter((call) => { try { call(); return false; } catch { return true; } }).length, 5);
});
