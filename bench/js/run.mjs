// taskset -c CPU node run.mjs PACKAGE_DIR IN_MODULE TOOLS [REPETITIONS]
// Times the npm package (PACKAGE_DIR) against ml-matrix and gl-matrix (installed in
// TOOLS by npm ci), all in this process: each repetition (default 7) runs every
// case once, the peers right after the package, and each case repeats its call
// until it has run for a while. Prints per case the median and the range of the
// time per call, then the median and range of each ratio the targets name, each
// ratio taken within a repetition. IN_MODULE is the module timing the product and
// the inverse inside WebAssembly (in_module.cpp).
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [packageDir, inModulePath, tools, repetitionsText] = process.argv.slice(2);
const repetitions = Number(repetitionsText || 7);
const tarnvell = await import(pathToFileURL(path.join(packageDir, "index.js")).href);
await tarnvell.init();
const inModule = await (await import(pathToFileURL(path.resolve(inModulePath)).href)).default();
const require = createRequire(path.join(path.resolve(tools), "package.json"));
const { Matrix, inverse: mlInverse } = require("ml-matrix");
const { glMatrix, mat4 } = require("gl-matrix");
glMatrix.setMatrixArrayType(Float64Array);

// Entries in [-1, 1) from a fixed seed, plus n on the diagonal: well conditioned.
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

// ml-matrix's matrices hold rows; the transpose of a column-major array's matrix
// costs the same to multiply or invert.
const mlOperand = (m) => new Matrix(Array.from({ length: m.rows }, (_, i) => Array.from(m.data.subarray(i * m.cols, (i + 1) * m.cols))));

let checksum = 0; // printed, so that no result can be dropped unseen

// Seconds per call of call(), run in batches until a batch lasts minSeconds.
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

// Each case's time() gives the seconds of one call.
const cases = [];
const add = (name, call, perCall = 1) => cases.push({ name, time: () => secondsPerCall(call, 0.3) / perCall });
for (const n of [64, 256, 1024]) {
    const a = operand(n, 1), b = operand(n, 2);
    const mlA = mlOperand(a), mlB = mlOperand(b);
    add(`product ${n} tarnvell`, () => (checksum += tarnvell.multiply(a, b).data[n]));
    if (n === 1024)
        cases.push({ name: `product ${n} inside the module`, time: () => inModule._product_seconds_in_module(n, 4) });
    add(`product ${n} ml-matrix`, () => (checksum += mlA.mmul(mlB).get(0, 1)));
}
for (const n of [4, 64, 256]) {
    const a = operand(n, 3), mlA = mlOperand(a);
    add(`inverse ${n} tarnvell`, () => (checksum += tarnvell.inverse(a).data[1]));
    add(`inverse ${n} ml-matrix`, () => (checksum += mlInverse(mlA).get(0, 1)));
}
{
    // The 4 x 4 calls: allocating and into an array of the caller's, the same C
    // calls inside the module, and the peers'.
    const a = operand(4, 3), b = operand(4, 4);
    const mlA = mlOperand(a), mlB = mlOperand(b);
    const glA = mat4.clone(a.data), glB = mat4.clone(b.data), glOut = mat4.create();
    const out = new Float64Array(16);
    add("product 4 tarnvell", () => (checksum += tarnvell.multiply(a, b).data[1]));
    add("product 4 tarnvell multiplyInto", () => (checksum += tarnvell.multiplyInto(a, b, out)[1]));
    cases.push({ name: "product 4 inside the module", time: () => inModule._product_seconds_in_module(4, 200000) });
    add("product 4 ml-matrix", () => (checksum += mlA.mmul(mlB).get(0, 1)));
    add("product 4 gl-matrix mat4.multiply", () => (checksum += mat4.multiply(glOut, glA, glB)[1]));
    add("inverse 4 tarnvell inverseInto", () => (checksum += tarnvell.inverseInto(a, out)[1]));
    cases.push({ name: "inverse 4 inside the module", time: () => inModule._inverse_seconds_in_module(4, 200000) });
}
{
    const a = operand(4, 3);
    const batch = new Float64Array(16 * 1000);
    for (let k = 0; k < 1000; ++k)
        batch.set(operand(4, 10 + k).data, 16 * k);
    const glA = mat4.clone(a.data), glOut = mat4.create();
    add("inverse 4 gl-matrix mat4.invert", () => (checksum += mat4.invert(glOut, glA)[1]));
    add("inverse 4 x 1000 tarnvell inverseMany, per matrix", () => (checksum += tarnvell.inverseMany(4, batch)[1]),
        1000);
}

const times = new Map(cases.map((c) => [c.name, []]));
for (let r = 0; r < repetitions; ++r)
    for (const c of cases)
        times.get(c.name).push(c.time());

const median = (v) => [...v].sort((x, y) => x - y)[Math.floor(v.length / 2)];
const format = (seconds) => seconds >= 1e-3 ? `${(seconds * 1e3).toPrecision(4)} ms`
                          : seconds >= 1e-6 ? `${(seconds * 1e6).toPrecision(4)} µs`
                          : `${(seconds * 1e9).toPrecision(4)} ns`;
console.log(`${os.cpus()[0].model}, Node ${process.version}, ${repetitions} repetitions`);
console.log("case | median | min | max");
for (const [name, values] of times)
    console.log(`${name} | ${format(median(values))} | ${format(Math.min(...values))} | ${format(Math.max(...values))}`);

// A ratio of two cases' times within each repetition: on a shared host it varies
// less than the times themselves.
const ratio = (label, top, bottom) => {
    const values = times.get(top).map((t, r) => t / times.get(bottom)[r]);
    const f = (x) => x.toFixed(x < 10 ? 3 : 1);
    console.log(`${label} | ${f(median(values))} | ${f(Math.min(...values))} | ${f(Math.max(...values))}`);
};
console.log("ratio | median | min | max");
for (const n of [64, 256, 1024])
    ratio(`product ${n}: ml-matrix / tarnvell`, `product ${n} ml-matrix`, `product ${n} tarnvell`);
ratio("product 1024: tarnvell / inside the module", "product 1024 tarnvell", "product 1024 inside the module");
for (const n of [4, 64, 256])
    ratio(`inverse ${n}: ml-matrix / tarnvell`, `inverse ${n} ml-matrix`, `inverse ${n} tarnvell`);
ratio("product 4: ml-matrix / tarnvell", "product 4 ml-matrix", "product 4 tarnvell");
ratio("product 4: ml-matrix / tarnvell multiplyInto", "product 4 ml-matrix", "product 4 tarnvell multiplyInto");
ratio("product 4: multiplyInto / inside the module", "product 4 tarnvell multiplyInto", "product 4 inside the module");
ratio("inverse 4: ml-matrix / tarnvell inverseInto", "inverse 4 ml-matrix", "inverse 4 tarnvell inverseInto");
ratio("inverse 4: inverseInto / inside the module", "inverse 4 tarnvell inverseInto", "inverse 4 inside the module");
ratio("inverse 4: single / inverseMany per matrix", "inverse 4 tarnvell", "inverse 4 x 1000 tarnvell inverseMany, per matrix");
ratio("inverse 4: inverseMany per matrix / gl-matrix", "inverse 4 x 1000 tarnvell inverseMany, per matrix",
      "inverse 4 gl-matrix mat4.invert");
console.log(`checksum ${checksum}`);
