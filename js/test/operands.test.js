// What a call reads of its operands: each matrix's rows, cols and data once, before
// any check; a typed array's own length, its buffer's state and its realm as the
// language defines them, never a property the caller set.
import assert from "node:assert/strict";
import { test } from "node:test";
import vm from "node:vm";

import { bytesInUse, randomMatrix, sameBits, tarnvell } from "./package.mjs";

const { fromRows, toRows, multiply, multiplyInto, inverse, inverseInto, solve, solveInto, dot, norm, cosine,
        inverseMany, solveMany } = tarnvell;

// A matrix whose rows, cols and data are getters answering m's fields on their
// first read and other's after, and the count of each field's reads.
function changingMatrix(m, other) {
    const reads = { rows: 0, cols: 0, data: 0 };
    const matrix = {};
    for (const field of Object.keys(reads))
        Object.defineProperty(matrix, field, { get: () => (reads[field]++ === 0 ? m : other)[field] });
    return { matrix, reads };
}

const a = randomMatrix(3, 3, 1, 3), b = randomMatrix(3, 2, 2), x = randomMatrix(3, 1, 3).data;
// Answers after the first read that would take a call past its block.
const large = randomMatrix(300, 300, 4);

const dataOf = (result) => (result instanceof Float64Array ? result : result.data);

// Per case: its name, the matrix the getters answer first, the call with the
// changing matrix m, and the same call on plain matrices.
const changingCases = [
    ["multiply, left side", a, (m) => multiply(m, b), () => multiply(a, b)],
    ["multiply, right side", b, (m) => multiply(a, m), () => multiply(a, b)],
    ["multiply by a vector", a, (m) => multiply(m, x), () => multiply(a, x)],
    ["multiplyInto, left side", a, (m) => multiplyInto(m, b, new Float64Array(6)), () => multiply(a, b)],
    ["inverse", a, (m) => inverse(m), () => inverse(a)],
    ["inverseInto", a, (m) => inverseInto(m, new Float64Array(9)), () => inverse(a)],
    ["solve, matrix", a, (m) => solve(m, b), () => solve(a, b)],
    ["solve, right side", b, (m) => solve(a, m), () => solve(a, b)],
    ["solveInto, right side", b, (m) => solveInto(a, m, new Float64Array(6)), () => solve(a, b)],
    ["toRows", a, (m) => fromRows(toRows(m)), () => a],
];

test("each field of a matrix is read once: later answers change nothing", () => {
    for (const [what, first, call, expected] of changingCases) {
        const { matrix, reads } = changingMatrix(first, large);
        const used = bytesInUse();
        assert.ok(sameBits(dataOf(call(matrix)), dataOf(expected())), what);
        assert.deepEqual(reads, { rows: 1, cols: 1, data: 1 }, what);
        assert.equal(bytesInUse(), used, what);
    }
});

// A Float64Array of values with an own length property claiming more.
function withLength(values, length) {
    const array = new Float64Array(values);
    Object.defineProperty(array, "length", { value: length });
    return array;
}

test("typed arrays: their real element count, of any realm", () => {
    const claiming = withLength([3, 4], 1e6);
    const other = vm.runInNewContext("new Float64Array([3, 4])");
    const cases = [
        ["norm, own length", () => norm(claiming), 5],
        ["dot, own length", () => dot(claiming, claiming), 25],
        ["cosine, own length", () => cosine(claiming, new Float64Array([3, 4])), 1],
        ["a product with a vector, own length", () => multiply(fromRows([[1, 2]]), claiming)[0], 11],
        ["a matrix's data, own length", () => inverse({ rows: 1, cols: 1, data: withLength([4], 9) }).data[0], 0.25],
        ["inverseMany, own length", () => inverseMany(1, withLength([2], 100))[0], 0.5],
        ["solveMany, own lengths", () => solveMany(1, withLength([2], 7), withLength([3], 7))[0], 1.5],
        ["norm, another realm's Float64Array", () => norm(other), 5],
        ["a subclass's", () => norm(new (class extends Float64Array { get length() { return 1e6; } })([3, 4])), 5],
    ];
    for (const [what, call, expected] of cases)
        assert.equal(call(), expected, what);
});

test("an out array with its own length, set or fill is written as a Float64Array", () => {
    class Tricky extends Float64Array {
        get length() { return 1; }
        set() { throw new Error("set called"); }
        fill() { throw new Error("fill called"); }
    }
    const s = randomMatrix(20, 20, 5, 20); // beyond the loop's copies
    // A Float64Array constructed from a typed array copies its real elements.
    const doubles = (out) => new Float64Array(out);
    assert.ok(sameBits(doubles(inverseInto(a, new Tricky(9))), inverse(a).data));
    assert.ok(sameBits(doubles(inverseInto(s, new Tricky(400))), inverse(s).data));
    const none = new Float64Array(0);
    const zeros = multiplyInto({ rows: 2, cols: 0, data: none }, { rows: 0, cols: 2, data: none },
                               new Tricky([5, 5, 5, 5]));
    assert.ok(sameBits(doubles(zeros), [0, 0, 0, 0]));
});

test("an operand's buffer detached or shrunk by another operand's getter: TypeError", () => {
    const detaching = (victim) => ({
        get rows() {
            structuredClone(victim.buffer, { transfer: [victim.buffer] });
            return 3;
        },
        cols: 2, data: b.data,
    });
    const resizable = new ArrayBuffer(9 * 8, { maxByteLength: 9 * 8 });
    const tracking = { rows: 3, cols: 3, data: new Float64Array(resizable) };
    tracking.data.set(a.data);
    const shrinking = { get rows() { resizable.resize(4 * 8); return 3; }, cols: 2, data: b.data };
    const used = bytesInUse();
    const left = { rows: 3, cols: 3, data: a.data.slice() };
    assert.throws(() => multiply(left, detaching(left.data)), TypeError);
    assert.throws(() => solve(tracking, shrinking), TypeError);
    assert.equal(bytesInUse(), used);
});
