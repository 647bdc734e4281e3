// Loading in Node: importing the package adds no process-wide listener (Emscripten's
// default handlers for uncaught exceptions and rejections would, per instance) and
// leaves the exit code alone, even when a call fails.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

const index = pathToFileURL(path.join(process.env.TARNVELL_PACKAGE_DIR, "index.js")).href;

test("importing adds no process listener and a failed call leaves the exit code alone", () => {
    const script = `
        const events = ["uncaughtException", "unhandledRejection", "exit", "beforeExit"];
        const count = () => events.map((e) => process.listenerCount(e)).join(",");
        const before = count();
        const { inverse, fromRows } = await import(${JSON.stringify(index)});
        try { inverse(fromRows([[0]])); } catch {}
        console.log(JSON.stringify({ before, after: count(), exitCode: process.exitCode ?? 0 }));`;
    const report = JSON.parse(execFileSync(process.execPath, ["--input-type=module", "-e", script], { encoding: "utf8" }));
    assert.equal(report.after, report.before);
    assert.equal(report.exitCode, 0);
});
