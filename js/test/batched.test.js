// inverseMany and solveMany: each matrix's result has the bits of the single call
// on it, for sizes on both sides of the small-shape kernels' and with none at all.
import assert from "node:assert/strict";
import { test } from "node:test";

import { randomMatrix, sameBits, tarnvell } from "./package.mjs";

const { inverse, solve, inverseMany, solveMany } = tarnvell;

const cases = [
    [1, 5], [2, 40], [3, 9], [4, 1000], [5, 3], [8, 12], [17, 4], [40, 2], [4, 0], [0, 0],
];

test("inverseMany and solveMany equal inverse and solve on each system", () => {
    for (const [n, count] of cases) {
        const matrices = [], rights = [];
        for (let k = 0; k < count; ++k) {
            matrices.push(randomMatrix(n, n, 100 * n + k, k % 3 === 0 ? 0 : n));
            rights.push(randomMatrix(n, 1, 7 * k + 1).data);
        }
        const a = new Float64Array(count * n * n), b = new Float64Array(count * n);
        matrices.forEach((m, k) => a.set(m.data, k * n * n));
        rights.forEach((x, k) => b.set(x, k * n));
        const inverses = inverseMany(n, a), solutions = solveMany(n, a, b);
        assert.equal(inverses.length, a.length);
        assert.equal(solutions.length, b.length);
        matrices.forEach((m, k) => {
            const at = `n=${n}, matrix ${k} of ${count}`;
            assert.ok(sameBits(inverses.subarray(k * n * n, (k + 1) * n * n), inverse(m).data), at);
            assert.ok(sameBits(solutions.subarray(k * n, (k + 1) * n), solve(m, rights[k])), at);
        });
    }
});
