// taskset -c CPU node compare.mjs BEFORE_DIR AFTER_DIR TOOLS [REPETITIONS]
// Times the 4 x 4 calls of two builds of the npm package (two package folders, as
// the npm preset builds them) in one process, with ml-matrix and gl-matrix
// (installed in TOOLS by npm ci, as run.mjs takes them): each repetition (default
// 7) runs every case once, each case repeating its call for 0.3 s. A build
// without a function leaves out its cases. Prints per case the median and range of
// the nanoseconds per call, then ml-matrix's time over each build's and the after
// build's time over the before build's, taken within each repetition.
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [beforeDir, afterDir, tools, repetitionsText] = process.argv.slice(2);
const repetitions = Number(repetitionsText || 7);
// A build's package, initialized when it has init() (those before it loaded on import).
async function load(folder) {
    const tarnvell = await import(pathToFileURL(path.join(path.resolve(folder), "index.js")).href);
    await tarnvell.init?.();
    return tarnvell;
}
const builds = [["before", await load(beforeDir)], ["after", await load(afterDir)]];
const require = createRequire(path.join(path.resolve(tools), "package.json"));
const { Matrix, inverse: mlInverse } = require("ml-matrix");
const { glMatrix, mat4 } = require("gl-matrix");
glMatrix.setMatrixArrayType(Float64Array);

// Entries in [-1, 1) from a fixed seed, plus n on the diagonal, as in run.mjs.
function operand(n, seed) {
    const data = new Float64Array(n * n);
    let state = seed;
    for (let k = 0; k < n * n; ++k) {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        data[k] = state / 2147483648 - 1;
    }
    for (let i = 0; i < n; ++i)
        data[i + i * n] += n;
    return { rows: n, cols: n, data };
}
const mlOperand = (m) => new Matrix(Array.from({ length: m.rows },
                                               (_, i) => Array.from(m.data.subarray(i * m.cols, (i + 1) * m.cols))));

let checksum = 0; // printed, so that no result can be dropped unseen

function secondsPerCall(call, minSeconds) {
    for (let count = 1;;) {
        const start = performance.now();
        for (let i = 0; i < count; ++i)
            call();
        const elapsed = (performance.now() - start) / 1000;
        if (elapsed >= minSeconds)
            return elapsed / count;
        count = elapsed > 0 ? Math.max(2 * count, Math.ceil(1.2 * count * minSeconds / elapsed)) : 2 * count;
    }
}

const a = operand(4, 3), b = operand(4, 4), out = new Float64Array(16);
const x = operand(4, 5).data.subarray(0, 4), outX = new Float64Array(4);
const mlA = mlOperand(a), mlB = mlOperand(b);
const glA = mat4.clone(a.data), glB = mat4.clone(b.data), glOut = mat4.create();
const batch = new Float64Array(16 * 1000);
for (let k = 0; k < 1000; ++k)
    batch.set(operand(4, 10 + k).data, 16 * k);

// Per case: its name, the call, and the calls it makes (matrices per call).
const cases = [];
for (const [build, t] of builds) {
    const calls = [
        ["multiply", () => (checksum += t.multiply(a, b).data[1]), 1],
        ["multiplyInto", () => (checksum += t.multiplyInto(a, b, out)[1]), 1],
        ["inverse", () => (checksum += t.inverse(a).data[1]), 1],
        ["inverseInto", () => (checksum += t.inverseInto(a, out)[1]), 1],
        ["inverseMany of 1000, per matrix", () => (checksum += t.inverseMany(4, batch)[1]), 1000],
        ["solve", () => (checksum += t.solve(a, x)[1]), 1],
        ["solveInto", () => (checksum += t.solveInto(a, x, outX)[1]), 1],
    ];
    for (const [name, call, perCall] of calls)
        if (typeof t[name.split(" ")[0]] === "function")
            cases.push([`${build}: ${name}`, call, perCall]);
}
cases.push(["ml-matrix: mmul", () => (checksum += mlA.mmul(mlB).get(0, 1)), 1],
           ["ml-matrix: inverse", () => (checksum += mlInverse(mlA).get(0, 1)), 1],
           ["gl-matrix: mat4.multiply", () => (checksum += mat4.multiply(glOut, glA, glB)[1]), 1],
           ["gl-matrix: mat4.invert", () => (checksum += mat4.invert(glOut, glA)[1]), 1]);

const times = new Map(cases.map(([name]) => [name, []]));
for (let r = 0; r < repetitions; ++r)
    for (const [name, call, perCall] of cases)
        times.get(name).push(secondsPerCall(call, 0.3) * 1e9 / perCall);

const median = (v) => [...v].sort((x, y) => x - y)[Math.floor(v.length / 2)];
const range = (v, digits) => `${median(v).toFixed(digits)} | ${Math.min(...v).toFixed(digits)} | ` +
                             `${Math.max(...v).toFixed(digits)}`;
console.log(`${os.cpus()[0].model}, Node ${process.version}, ${repetitions} repetitions, 4 x 4`);
console.log("case | median ns | min | max");
for (const [name, values] of times)
    console.log(`${name} | ${range(values, 0)}`);
console.log("ratio | median | min | max");
for (const [peer, names] of [["ml-matrix: mmul", ["multiply", "multiplyInto"]],
                             ["ml-matrix: inverse", ["inverse", "inverseInto"]]])
    for (const [build] of builds)
        for (const name of names.map((n) => `${build}: ${n}`).filter((n) => times.has(n)))
            console.log(`${peer} / ${name} | ${range(times.get(peer).map((t, r) => t / times.get(name)[r]), 2)}`);
console.log("after / before | median | min | max");
for (const [name] of cases.filter(([name]) => name.startsWith("before: "))) {
    const call = name.slice("before: ".length), after = times.get(`after: ${call}`);
    if (after)
        console.log(`${call} | ${range(after.map((t, r) => t / times.get(name)[r]), 2)}`);
}
console.log(`checksum ${checksum}`);
