// The installed package required from CommonJS by its name: its CommonJS entry,
// loaded by initSync from the bytes of its tarnvell.wasm.
const { readFileSync } = require("node:fs");

const entry = require.resolve("tarnvell");
if (!entry.endsWith("index.cjs"))
    throw new Error(`require("tarnvell") resolved to ${entry}, not the CommonJS entry`);
const tarnvell = require("tarnvell");
tarnvell.initSync(readFileSync(require.resolve("tarnvell/tarnvell.wasm")));

import("./check.mjs").then(({ check }) => {
    const differing = check(tarnvell);
    console.log(differing.length === 0 ? "tarnvell, required: the x86-64 library's bits" : differing.join("\n"));
    process.exitCode = differing.length === 0 ? 0 : 1;
});
