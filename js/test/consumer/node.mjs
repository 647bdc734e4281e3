// The installed package imported from Node by its name, loaded by init() from the
// bytes embedded in it. No top-level await: esbuild bundles this file in each of
// its formats (esm, cjs, iife).
import * as tarnvell from "tarnvell";

import { check } from "./check.mjs";

tarnvell.init().then(() => {
    const differing = check(tarnvell);
    console.log(differing.length === 0 ? "tarnvell: the x86-64 library's bits" : differing.join("\n"));
    process.exitCode = differing.length === 0 ? 0 : 1;
});
