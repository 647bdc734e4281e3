// The installed package in a module Worker (under the page's policy), imported by
// its file unless bundled. Unbundled, it fetches the package's tarnvell.wasm and
// loads the module with initSync, as a Worker given the bytes would; bundled, with
// init() from the embedded bytes.
import * as tarnvell from "./node_modules/tarnvell/index.js";

import { check } from "./check.mjs";

const bundled = import.meta.url.includes("/bundle/");
let differing;
try {
    if (bundled)
        await tarnvell.init();
    else
        tarnvell.initSync(await (await fetch(new URL("./node_modules/tarnvell/tarnvell.wasm", import.meta.url))).arrayBuffer());
    differing = check(tarnvell);
} catch (error) {
    differing = [`threw ${error}`];
}
postMessage(differing);
