// The package's results on the operands of the reference file (TARNVELL_REFERENCE_BITS,
// written by tests/npm_reference_bits.cpp with the x86-64 library) against the
// library's results there, bit for bit, NaN signs aside; cases the library failed
// must throw the TarnvellError of that status. Each operation is one test, listing
// its cases that differ.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { sameBits, tarnvell } from "./package.mjs";

const { multiply, inverse, solve, solveByInverse, dot, norm, cosine, inverseMany, solveMany, det, slogdet, cholesky,
        qr, lstsq, luFactor, luSolve, TarnvellError } = tarnvell;
const { statusCodes } = await import(pathToFileURL(path.join(process.env.TARNVELL_PACKAGE_DIR, "errors.js")).href);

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
    { name: "solveByInverse, vector", operands: (p) => [p * p, p], result: (p) => p,
      call: (p, q, r, [a, b]) => solveByInverse(matrix(p, p, a), b) },
    { name: "solveByInverse, matrix", operands: (p, q, r) => [p * p, p * r], result: (p, q, r) => p * r,
      call: (p, q, r, [a, b]) => solveByInverse(matrix(p, p, a), matrix(p, r, b)).data },
    { name: "dot", operands: (p) => [p, p], result: () => 1, call: (p, q, r, [x, y]) => [dot(x, y)] },
    { name: "norm", operands: (p) => [p], result: () => 1, call: (p, q, r, [x]) => [norm(x)] },
    { name: "cosine", operands: (p) => [p, p], result: () => 1, call: (p, q, r, [x, y]) => [cosine(x, y)] },
    { name: "inverseMany", operands: (p, q) => [q * p * p], result: (p, q) => q * p * p,
      call: (p, q, r, [a]) => inverseMany(p, a) },
    { name: "solveMany", operands: (p, q) => [q * p * p, q * p], result: (p, q) => q * p,
      call: (p, q, r, [a, b]) => solveMany(p, a, b) },
    { name: "solve, vector", operands: (p) => [p * p, p], result: (p) => p,
      call: (p, q, r, [a, b]) => solve(matrix(p, p, a), b) },
    { name: "solve, matrix", operands: (p, q, r) => [p * p, p * r], result: (p, q, r) => p * r,
      call: (p, q, r, [a, b]) => solve(matrix(p, p, a), matrix(p, r, b)).data },
    { name: "det", operands: (p) => [p * p], result: () => 1, call: (p, q, r, [a]) => [det(matrix(p, p, a))] },
    { name: "slogdet", operands: (p) => [p * p], result: () => 2, call: (p, q, r, [a]) => {
        const { sign, logAbsDet } = slogdet(matrix(p, p, a));
        return [sign, logAbsDet];
    } },
    { name: "cholesky", operands: (p) => [p * p], result: (p) => p * p,
      call: (p, q, r, [a]) => cholesky(matrix(p, p, a)).data },
    { name: "qr", operands: (p, q) => [p * q], result: (p, q) => Math.min(p, q) * (p + q), call: (p, q, r, [a]) => {
        const f = qr(matrix(p, q, a));
        return [...f.q.data, ...f.r.data];
    } },
    { name: "lstsq", operands: (p, q, r) => [p * q, p * r], result: (p, q, r) => q * r + r, call: (p, q, r, [a, b]) => {
        const { x, residuals, rank } = lstsq(matrix(p, q, a), matrix(p, r, b));
        assert.equal(rank, q);
        return [...x.data, ...residuals];
    } },
    { name: "luFactor", operands: (p) => [p * p], result: (p) => p * p + p, call: (p, q, r, [a]) => {
        const { lu, pivots } = luFactor(matrix(p, p, a));
        return [...lu.data, ...pivots];
    } },
    { name: "luSolve", operands: (p, q, r) => [p * p, p * r], result: (p, q, r) => p * r,
      call: (p, q, r, [a, b]) => luSolve(luFactor(matrix(p, p, a)), matrix(p, r, b)).data },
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
        records.push({ operation, p, q, r, operands, failure: statusCodes[status], expected: values.subarray(at - length, at) });
    }
    return records;
}

const records = readRecords(process.env.TARNVELL_REFERENCE_BITS);

test("the reference file holds cases of every operation, each failure among them", () => {
    for (let k = 0; k < operations.length; ++k)
        assert.ok(records.some((c) => c.operation === k), operations[k].name);
    for (const failure of ["singular", "not-positive-definite", "rank-deficient"])
        assert.ok(records.some((c) => c.failure === failure), failure);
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
                if (!(c.failure && error instanceof TarnvellError && error.code === c.failure))
                    differing.push(`${where}: threw ${error}`);
                continue;
            }
            if (c.failure)
                differing.push(`${where}: no "${c.failure}" thrown`);
            else if (!sameBits(got, c.expected))
                differing.push(`${where}: other bits`);
            compared += c.expected.length;
        }
        assert.deepEqual(differing, []);
        assert.ok(compared > 0);
    });
});
