// The package under test, imported from the folder that TARNVELL_PACKAGE_DIR names
// (the build's js/package) and initialized, and the allocator's count of bytes in
// use in the very module instance the package calls.
import path from "node:path";
import { pathToFileURL } from "node:url";

const folder = process.env.TARNVELL_PACKAGE_DIR;
if (!folder)
    throw new Error("TARNVELL_PACKAGE_DIR must name the built package's folder");
const file = (name) => pathToFileURL(path.join(folder, name)).href;

export const tarnvell = await import(file("index.js"));
await tarnvell.init();
export const { wasm } = await import(file("module.js"));
export const bytesInUse = () => wasm._tarnvell_module_bytes_in_use();

// Runs run() with the calls from JavaScript into the module counted: the C
// interface's functions and the allocator's. Returns the counts by name.
export function moduleCalls(run) {
    const names = Object.keys(wasm).filter((name) => /^_(tarnvell_|malloc$|free$)/.test(name));
    const originals = names.map((name) => wasm[name]);
    const counts = {};
    names.forEach((name, k) => {
        wasm[name] = (...args) => {
            counts[name] = (counts[name] ?? 0) + 1;
            return originals[k](...args);
        };
    });
    try {
        run();
    } finally {
        names.forEach((name, k) => (wasm[name] = originals[k]));
    }
    return counts;
}

// True when a and b hold the same doubles bit for bit, any NaN matching any NaN
// (IEEE leaves a NaN's sign and payload open). Object.is tells +0 from -0 and
// otherwise compares values, which for numbers other than NaN are their bits.
export function sameBits(a, b) {
    if (a.length !== b.length)
        return false;
    for (let i = 0; i < a.length; ++i)
        if (!Object.is(a[i], b[i]) && !(Number.isNaN(a[i]) && Number.isNaN(b[i])))
            return false;
    return true;
}

// A matrix of rows x cols with random entries in [-1, 1) from a fixed seed, plus
// shift on the diagonal.
export function randomMatrix(rows, cols, seed, shift = 0) {
    const data = new Float64Array(rows * cols);
    let state = seed;
    for (let k = 0; k < data.length; ++k) {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        data[k] = state / 2147483648 - 1;
    }
    for (let i = 0; i < Math.min(rows, cols); ++i)
        data[i + i * rows] += shift;
    return { rows, cols, data };
}
