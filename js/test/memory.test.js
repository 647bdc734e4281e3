// The module's memory: a call whose allocation fails throws "out-of-memory" and
// leaves the module working, and many calls, half of them failing, leave the
// allocator's count of bytes in use as it was.
import assert from "node:assert/strict";
import { test } from "node:test";

import { bytesInUse, randomMatrix, sameBits, tarnvell } from "./package.mjs";

const { multiply, inverse, solve, dot, norm, cosine, inverseMany, solveMany, TarnvellError } = tarnvell;

// An outer product of n x 1 and 1 x n: the package's block holds the n * n result
// (1.15 GB), and the library's own result matrix, as large again, cannot fit in
// the 2 GiB the memory may grow to.
function outerProductBeyondMemory() {
    const n = 12000;
    return multiply({ rows: n, cols: 1, data: new Float64Array(n).fill(1) },
                    { rows: 1, cols: n, data: new Float64Array(n).fill(2) });
}

const isOutOfMemory = (error) => error instanceof TarnvellError && error.code === "out-of-memory" &&
                                 error.message === "out of memory";

test("allocation failure throws out-of-memory and the module keeps working", () => {
    const a = randomMatrix(30, 30, 7, 30);
    const before = inverse(a);
    const used = bytesInUse();
    assert.throws(outerProductBeyondMemory, isOutOfMemory);
    assert.equal(bytesInUse(), used);
    assert.ok(sameBits(inverse(a).data, before.data));
    const large = randomMatrix(1000, 1000, 8);
    assert.equal(multiply(large, large).data.length, 1000000);
    assert.equal(bytesInUse(), used);
});

test("many calls, half of them failing, leave the bytes in use as they were", () => {
    const a = randomMatrix(9, 9, 1, 9);
    const b = randomMatrix(9, 4, 2);
    const x = randomMatrix(9, 1, 3).data;
    const singular = { rows: 9, cols: 9, data: new Float64Array(81) };
    const batch = new Float64Array([...a.data, ...a.data, ...singular.data]);
    const calls = [
        () => multiply(a, b), () => multiply(a, x), () => inverse(a), () => solve(a, x), () => solve(a, b),
        () => dot(x, x), () => norm(x), () => cosine(x, x), () => inverseMany(9, a.data),
        () => solveMany(9, a.data, x),
    ];
    const failing = [
        () => inverse(singular), () => solve(singular, x), () => solve(singular, b), () => inverseMany(9, batch),
        () => solveMany(9, batch, new Float64Array(27)), () => multiply(b, a), () => inverse(b), () => dot(x, b.data),
        () => inverseMany(4, x), outerProductBeyondMemory,
    ];
    calls.forEach((call) => call()); // what the runtime allocates once, on first use, counted before
    const used = bytesInUse();
    let failures = 0;
    for (let round = 0; round < 100; ++round)
        for (let k = 0; k < calls.length; ++k) {
            calls[k]();
            // The failed allocation is the slowest call: every tenth round only.
            if (k < failing.length - 1 || round % 10 === 0) {
                assert.throws(failing[k], TarnvellError);
                ++failures;
            }
        }
    assert.equal(failures, 910);
    assert.equal(bytesInUse(), used);
});
