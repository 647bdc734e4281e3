// The module's memory: a call whose allocation fails throws "out-of-memory" and
// leaves the module working; many calls, half of them failing, and calls that
// throw partway, leave the allocator's count of bytes in use as it was; small calls
// allocate nothing, large ones free what they take, and calls made after the
// memory grew still read and write it.
import assert from "node:assert/strict";
import { test } from "node:test";

import { bytesInUse, moduleCalls, randomMatrix, sameBits, tarnvell, wasm } from "./package.mjs";

const { multiply, multiplyInto, inverse, inverseInto, solve, dot, norm, cosine, inverseMany, solveMany,
        TarnvellError } = tarnvell;

// An outer product of n x 1 and 1 x n: the package's block for the operands and
// the n * n result is the most one array may hold (2^31 - 8 bytes), which cannot
// fit beside anything else in the 2 GiB the memory may grow to.
function outerProductBeyondMemory() {
    const n = 16383;
    return multiply({ rows: n, cols: 1, data: new Float64Array(n).fill(1) },
                    { rows: 1, cols: n, data: new Float64Array(n).fill(2) });
}

const isOutOfMemory = (error) => error instanceof TarnvellError && error.code === "out-of-memory" &&
                                 error.message === "out of memory";

test("calls after the module's memory grew", () => {
    const a = randomMatrix(4, 4, 5, 4), x = randomMatrix(4, 1, 6).data;
    const expected = [inverse(a).data, multiply(a, x), [norm(x)]];
    const buffer = wasm.HEAPF64.buffer; // the memory as loaded: this test runs first
    // An outer product whose result alone is larger than the memory now.
    const n = Math.ceil(Math.sqrt(buffer.byteLength / 8)) + 1;
    assert.equal(multiply({ rows: n, cols: 1, data: new Float64Array(n).fill(1) },
                          { rows: 1, cols: n, data: new Float64Array(n).fill(2) }).data[n * n - 1], 2);
    assert.notEqual(wasm.HEAPF64.buffer, buffer);
    assert.ok(sameBits(inverseInto(a, new Float64Array(16)), expected[0]));
    assert.ok(sameBits(multiply(a, x), expected[1]));
    assert.ok(sameBits([norm(x)], expected[2]));
});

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
    // Operands beyond the block kept between calls.
    const large = randomMatrix(40, 40, 4, 40);
    const largeSingular = { rows: 40, cols: 40, data: new Float64Array(1600) };
    const batch = new Float64Array([...a.data, ...a.data, ...singular.data]);
    const calls = [
        () => multiply(a, b), () => multiply(a, x), () => inverse(a), () => solve(a, x), () => solve(a, b),
        () => dot(x, x), () => norm(x), () => cosine(x, x), () => inverseMany(9, a.data),
        () => solveMany(9, a.data, x), () => inverse(large),
    ];
    const failing = [
        () => inverse(singular), () => solve(singular, x), () => solve(singular, b), () => inverseMany(9, batch),
        () => solveMany(9, batch, new Float64Array(27)), () => multiply(b, a), () => inverse(b), () => dot(x, b.data),
        () => inverseMany(4, x), () => inverse(largeSingular), outerProductBeyondMemory,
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
    assert.equal(failures, 1010);
    assert.equal(bytesInUse(), used);
});

// A matrix like m whose cols getter throws on its read-th read.
function colsThrowingOnRead(m, read) {
    let reads = 0;
    return {
        rows: m.rows, data: m.data,
        get cols() {
            if (++reads === read)
                throw new Error(`cols read ${read} times`);
            return m.cols;
        },
    };
}

test("calls given operands that throw or are detached keep no memory", () => {
    const detached = new Float64Array(2);
    structuredClone(detached.buffer, { transfer: [detached.buffer] });
    const large = randomMatrix(300, 300, 4);
    const cases = [
        ["norm of a detached array", () => norm(detached)],
        ["dot with a detached array", () => dot(new Float64Array(2), detached)],
        ["a product whose right side's cols throws on its fifth read",
         () => multiply(large, colsThrowingOnRead(large, 5))],
        ["a product whose left side's cols throws on its second read",
         () => multiply(colsThrowingOnRead(large, 2), large)],
        ["an inverse whose cols throws on its fourth read", () => inverse(colsThrowingOnRead(large, 4))],
    ];
    for (const [what, call] of cases)
        try { call(); } catch {} // what the runtime allocates once, on first use, counted before
    const used = bytesInUse();
    for (const [what, call] of cases) {
        for (let k = 0; k < 50; ++k)
            try { call(); } catch {}
        assert.equal(bytesInUse(), used, what);
    }
    assert.throws(() => norm(detached), TypeError);
});

test("small calls allocate nothing in the module; large ones free what they take", () => {
    const a = randomMatrix(4, 4, 1, 4), b = randomMatrix(4, 4, 2), x = randomMatrix(4, 1, 3).data;
    const out = new Float64Array(16);
    const small = moduleCalls(() => {
        multiply(a, b); multiply(a, x); inverse(a); solve(a, x); dot(x, x); norm(x); cosine(x, x);
        inverseMany(4, a.data); solveMany(4, a.data, x); multiplyInto(a, b, out); inverseInto(a, out);
    });
    assert.equal(small._malloc, undefined);
    assert.equal(small._free, undefined);
    const l = randomMatrix(40, 40, 4, 40);
    const large = moduleCalls(() => {
        multiply(l, l);
        inverse(l);
        assert.throws(() => inverse({ rows: 40, cols: 40, data: new Float64Array(1600) }), TarnvellError);
    });
    assert.equal(large._malloc, 3);
    assert.equal(large._free, 3);
});
