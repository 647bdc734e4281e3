// The installed package imported from Node by its name.
import * as tarnvell from "tarnvell";

import { check } from "./check.mjs";

const differing = check(tarnvell);
console.log(differing.length === 0 ? "tarnvell: the x86-64 library's bits" : differing.join("\n"));
process.exitCode = differing.length === 0 ? 0 : 1;
