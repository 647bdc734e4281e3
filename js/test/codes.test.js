// The codes of TarnvellError against the C header: one per status of
// tarnvell_status, at its value, each with the module's own message, and the
// declarations' TarnvellErrorCode the same list with the package's own
// "not-initialized".
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

import { wasm } from "./package.mjs";

const source = (file) => readFileSync(new URL(`../../${file}`, import.meta.url), "utf8");
const { statusCodes } = await import(pathToFileURL(path.join(process.env.TARNVELL_PACKAGE_DIR, "errors.js")).href);

test("one code per status of the C header, each with the module's message", () => {
    const statuses = [...source("include/tarnvell/tarnvell.h").matchAll(/^\s*TARNVELL_([A-Z_]+) = (\d+)/gm)]
                         .map(([, name, value]) => [name, Number(value)]);
    assert.deepEqual(statuses.map(([, value]) => value), statuses.map((_, k) => k), "the statuses are 0, 1, 2, ...");
    assert.equal(statusCodes.length, statuses.length);
    for (const [name, value] of statuses.slice(1)) {
        assert.match(statusCodes[value], /^[a-z]+(-[a-z]+)*$/, name);
        assert.notEqual(wasm.UTF8ToString(wasm._tarnvell_status_message(value)), "unknown status", name);
    }
});

test("the declarations' TarnvellErrorCode: the statuses' codes and not-initialized", () => {
    const declared = source("js/index.d.ts").match(/export type TarnvellErrorCode =([^;]+);/)[1];
    const codes = [...declared.matchAll(/"([a-z-]+)"/g)].map(([, code]) => code);
    assert.deepEqual(codes.sort(), [...statusCodes.slice(1), "not-initialized"].sort());
});
