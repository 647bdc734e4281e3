// multiplyInto, inverseInto and solveInto: the bits of multiply, inverse and solve
// written into the caller's array, which is returned; a failure leaves it as it
// was; it may be an operand's own array or overlap one.
import assert from "node:assert/strict";
import { test } from "node:test";

import { randomMatrix, sameBits, tarnvell } from "./package.mjs";

const { multiply, multiplyInto, inverse, inverseInto, solve, solveInto, TarnvellError } = tarnvell;

const dataOf = (result) => (result instanceof Float64Array ? result : result.data);

// Sizes on both sides of the block kept between calls and of the loop's copies.
const sizes = [1, 3, 4, 12, 40];

test("each Into function writes the bits of its allocating one and returns out", () => {
    for (const n of sizes) {
        const a = randomMatrix(n, n, n, n), b = randomMatrix(n, 3, n + 1), x = randomMatrix(n, 1, n + 2).data;
        const wide = randomMatrix(3, n, n + 3);
        for (const [what, into, length, expected] of [
            ["multiplyInto, matrix", (out) => multiplyInto(wide, b, out), 9, () => multiply(wide, b)],
            ["multiplyInto, vector", (out) => multiplyInto(a, x, out), n, () => multiply(a, x)],
            ["inverseInto", (out) => inverseInto(a, out), n * n, () => inverse(a)],
            ["solveInto, vector", (out) => solveInto(a, x, out), n, () => solve(a, x)],
            ["solveInto, matrix", (out) => solveInto(a, b, out), 3 * n, () => solve(a, b)],
        ]) {
            const out = new Float64Array(length).fill(NaN);
            assert.equal(into(out), out, `${what}, n=${n}`);
            assert.ok(sameBits(out, dataOf(expected())), `${what}, n=${n}`);
        }
    }
});

test("failures: the code, and out left as it was", () => {
    const singular = { rows: 3, cols: 3, data: new Float64Array(9) };
    const a = randomMatrix(3, 3, 1, 3), wide = randomMatrix(2, 3, 2), x = new Float64Array(3);
    for (const [what, call, length, code] of [
        ["inverseInto, singular", (out) => inverseInto(singular, out), 9, "singular"],
        ["solveInto, singular", (out) => solveInto(singular, x, out), 3, "singular"],
        ["inverseInto, 2 x 3", (out) => inverseInto(wide, out), 9, "not-square"],
        ["multiplyInto, out one short", (out) => multiplyInto(a, a, out), 8, "sizes"],
        ["multiplyInto, out one long", (out) => multiplyInto(a, x, out), 4, "sizes"],
        ["inverseInto, out empty", (out) => inverseInto(a, out), 0, "sizes"],
        ["solveInto, out of the matrix's size", (out) => solveInto(a, x, out), 9, "sizes"],
    ]) {
        const out = new Float64Array(length).fill(7);
        assert.throws(() => call(out), (error) => error instanceof TarnvellError && error.code === code, what);
        assert.ok(out.every((v) => v === 7), what);
    }
    for (const out of [[0, 0, 0, 0, 0, 0, 0, 0, 0], new Float32Array(9), { length: 9 }, null])
        assert.throws(() => inverseInto(a, out), TypeError);
});

test("out overlapping an operand: the result of copies of the operands", () => {
    for (const n of [4, 40]) {
        const a = randomMatrix(n, n, n, n), b = randomMatrix(n, n, n + 1), x = randomMatrix(n, 1, n + 2).data;
        const copy = (m) => ({ rows: m.rows, cols: m.cols, data: m.data.slice() });
        // a's doubles and then b's, in one buffer; out starts halfway through a's.
        const shared = new Float64Array(3 * n * n);
        shared.set(a.data);
        shared.set(b.data, n * n);
        const sharedA = { rows: n, cols: n, data: shared.subarray(0, n * n) };
        const sharedB = { rows: n, cols: n, data: shared.subarray(n * n, 2 * n * n) };
        const halfway = shared.subarray(n * n / 2, n * n / 2 + n * n);
        for (const [what, call, expected] of [
            ["inverseInto(a, a.data)", () => { const c = copy(a); return inverseInto(c, c.data); }, inverse(a)],
            ["multiplyInto(a, b, a.data)", () => { const c = copy(a); return multiplyInto(c, b, c.data); },
             multiply(a, b)],
            ["multiplyInto(a, b, b.data)", () => { const c = copy(b); return multiplyInto(a, c, c.data); },
             multiply(a, b)],
            ["multiplyInto(a, x, x)", () => { const c = x.slice(); return multiplyInto(a, c, c); }, multiply(a, x)],
            ["solveInto(a, x, x)", () => { const c = x.slice(); return solveInto(a, c, c); }, solve(a, x)],
            ["solveInto(a, b, b.data)", () => { const c = copy(b); return solveInto(a, c, c.data); }, solve(a, b)],
            ["solveInto(a, b, a.data)", () => { const c = copy(a); return solveInto(c, b, c.data); }, solve(a, b)],
            ["out across the ends of a and b in one buffer", () => multiplyInto(sharedA, sharedB, halfway),
             multiply(a, b)],
        ])
            assert.ok(sameBits(call(), dataOf(expected)), `${what}, n=${n}`);
    }
});
