// The installed package in a module Worker, which has no import map: imported by its
// file, unless bundled.
import * as tarnvell from "./node_modules/tarnvell/index.js";

import { check } from "./check.mjs";

let differing;
try {
    differing = check(tarnvell);
} catch (error) {
    differing = [`threw ${error}`];
}
postMessage(differing);
