// The package's results on the operands of the reference file (TARNVELL_REFERENCE_BITS,
// written by tests/npm_reference_bits.cpp with the x86-64 library) against the
// library's results there, bit for bit, NaN signs aside; cases the library found
// singular must throw "singular". Each operation is one test, listing its cases that
// differ.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";

import { sameBits, tarnvell } from "./package.mjs";

const { multiply, inverse, solve, dot, norm, cosine, inverseMany, solveMany, TarnvellError } = tarnvell;

const matrix = (rows, cols, data) => ({ rows, cols, data });

// Per operation: its name, the lengths of its operands and of its result from the
// sizes p, q, r, and the package's call.
const operations = [
    { name: "multiply, matrix", operands: (p, q, r) => [p * q, q * r], result: (p, q, r) => p * r,
      call: (p, q, r, [a, b]) => multiply(matrix(p, q, a), matrix(q, r, b)).data },
    { name: "multiply, vector", operands: (p, q) => [p * q, q], result: (p) => p,
      call: (p, q, r, [a, x]) => multiply(matrix(p, q, a), x) },
    { name: "inverse", operands: (p) => [p * p], result: (p) => p * p,
      call: (p, q, r, [a]) => inverse(matrix(p, p, a)).data },
    { name: "solve, vector", operands: (p) => [p * p, p], result: (p) => p,
      call: (p, q, r, [a, b]) => solve(matrix(p, p, a), b) },
    { name: "solve, matrix", operands: (p, q, r) => [p * p, p * r], result: (p, q, r) => p * r,
      call: (p, q, r, [a, b]) => solve(matrix(p, p, a), matrix(p, r, b)).data },
    { name: "dot", operands: (p) => [p, p], result: () => 1, call: (p, q, r, [x, y]) => [dot(x, y)] },
    { name: "norm", operands: (p) => [p], result: () => 1, call: (p, q, r, [x]) => [norm(x)] },
    { name: "cosine", operands: (p) => [p, p], result: () => 1, call: (p, q, r, [x, y]) => [cosine(x, y)] },
    { name: "inverseMany", operands: (p, q) => [q * p * p], result: (p, q) => q * p * p,
      call: (p, q, r, [a]) => inverseMany(p, a) },
    { name: "solveMany", operands: (p, q) => [q * p * p, q * p], result: (p, q) => q * p,
      call: (p, q, r, [a, b]) => solveMany(p, a, b) },
];

function readRecords(file) {
    const bytes = readFileSync(file);
    const values = new Float64Array(bytes.buffer, bytes.byteOffset, bytes.length / 8);
    const records = [];
    for (let at = 0; at < values.length;) {
        const [operation, p, q, r, status] = values.subarray(at, at + 5);
        at += 5;
        const operands = operations[operation].operands(p, q, r).map((length) => {
            at += length;
            return values.slice(at - length, at);
        });
        const length = status === 0 ? operations[operation].result(p, q, r) : 0;
        at += length;
        records.push({ operation, p, q, r, operands, singular: status === 1, expected: values.subarray(at - length, at) });
    }
    return records;
}

const records = readRecords(process.env.TARNVELL_REFERENCE_BITS);

test("the reference file holds cases of every operation, singular ones among them", () => {
    for (let k = 0; k < operations.length; ++k)
        assert.ok(records.some((c) => c.operation === k), operations[k].name);
    assert.ok(records.some((c) => c.singular));
});

operations.forEach((operation, k) => {
    test(`${operation.name}: the x86-64 library's bits`, () => {
        const differing = [];
        let compared = 0;
        for (const c of records.filter((c) => c.operation === k)) {
            const where = `p=${c.p} q=${c.q} r=${c.r}`;
            let got;
            try {
                got = operation.call(c.p, c.q, c.r, c.operands);
            } catch (error) {
                if (!(c.singular && error instanceof TarnvellError && error.code === "singular"))
                    differing.push(`${where}: threw ${error}`);
                continue;
            }
            if (c.singular)
                differing.push(`${where}: no "singular" thrown`);
            else if (!sameBits(got, c.expected))
                differing.push(`${where}: other bits`);
            compared += c.expected.length;
        }
        assert.deepEqual(differing, []);
        assert.ok(compared > 0);
    });
});
