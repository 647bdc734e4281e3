// Loading, each case in a Node process of its own: operations before init() throw
// "not-initialized"; init() from the embedded bytes, init({ wasmUrl }) from an HTTP
// server as the response streams, initSync from bytes or a compiled module, each
// loading once; a failed load that can be tried again; and loading adds no
// process-wide listener and leaves the exit code alone, even when a call fails.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import { promisify } from "node:util";

const folder = process.env.TARNVELL_PACKAGE_DIR;
const index = JSON.stringify(pathToFileURL(path.join(folder, "index.js")).href);
const wasmFile = JSON.stringify(path.join(folder, "tarnvell.wasm"));

// Runs script as an ES module in a new Node process with the package as `t` and
// returns what it printed as JSON.
async function run(script) {
    const source = `import * as t from ${index}; import fs from "node:fs"; import http from "node:http";
        const wasmBytes = fs.readFileSync(${wasmFile});
        const out = (value) => console.log(JSON.stringify(value));
        const codeOf = (call) => { try { call(); return "none"; } catch (error) { return error.code ?? String(error); } };
        const inverseOf2 = () => Array.from(t.inverse(t.fromRows([[4, 7], [2, 6]])).data);
        ${script}`;
    const { stdout } = await promisify(execFile)(process.execPath, ["--input-type=module", "-e", source]);
    return JSON.parse(stdout);
}

const inverse2 = [0.6000000000000001, -0.2, -0.7000000000000001, 0.4];

test("every operation before loading throws not-initialized, naming init()", async () => {
    const report = await run(`
        const v = new Float64Array(2), m = t.fromRows([[1, 2], [3, 4]]), e = { rows: 0, cols: 0, data: new Float64Array(0) };
        const calls = [() => t.multiply(m, m), () => t.multiply(e, e), () => t.multiplyInto(m, v, v), () => t.inverse(m),
                       () => t.inverseInto(m, new Float64Array(4)), () => t.solve(m, v), () => t.solveInto(m, v, v),
                       () => t.dot(v, v), () => t.norm(v), () => t.cosine(v, v), () => t.inverseMany(2, m.data),
                       () => t.solveMany(2, m.data, v), () => t.version(), () => t.configuration()];
        let message;
        try { t.norm(v); } catch (error) { message = error.message; }
        out({ codes: calls.map(codeOf), message });`);
    assert.ok(report.codes.every((code) => code === "not-initialized"), report.codes.join());
    assert.match(report.message, /init\(\)/);
});

const loads = [
    ["init() from the embedded bytes", "await t.init();"],
    ["init() twice at once", "await Promise.all([t.init(), t.init()]);"],
    ["initSync of the bytes", "t.initSync(wasmBytes);"],
    ["initSync of a compiled module", "t.initSync(new WebAssembly.Module(wasmBytes));"],
    ["initSync then init()", "t.initSync(wasmBytes); await t.init({ wasmUrl: 'http://127.0.0.1:1/none.wasm' });"],
    ["init({ wasmUrl }) from an HTTP server, streaming", `
        const server = http.createServer((request, response) => {
            response.writeHead(200, { "Content-Type": "application/wasm" });
            response.end(wasmBytes);
        });
        await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
        await t.init({ wasmUrl: new URL("http://127.0.0.1:" + server.address().port + "/tarnvell.wasm") });
        server.close();`],
];

test("each way of loading gives the library's bits, its version and its configuration", async () => {
    for (const [what, load] of loads) {
        const report = await run(`${load} out({ inverse: inverseOf2(), version: t.version(), configuration: t.configuration() });`);
        assert.deepEqual(report.inverse, inverse2, what);
        assert.match(report.version, /^\d+\.\d+\.\d+$/, what);
        assert.equal(report.configuration, "simd128", what);
    }
});

test("a failed load throws, leaves operations refused, and can be tried again", async () => {
    const report = await run(`
        const server = http.createServer((request, response) => { response.writeHead(404); response.end(); });
        await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
        let fetchFailure;
        try { await t.init({ wasmUrl: "http://127.0.0.1:" + server.address().port + "/missing.wasm" }); }
        catch (error) { fetchFailure = error.message; }
        server.close();
        let bytesFailure;
        try { t.initSync(new Uint8Array([0, 97, 115, 109, 9, 9, 9, 9])); } catch (error) { bytesFailure = error.name; }
        const before = codeOf(inverseOf2);
        await t.init();
        out({ fetchFailure, bytesFailure, before, inverse: inverseOf2() });`);
    assert.match(report.fetchFailure, /HTTP status 404/);
    assert.equal(report.bytesFailure, "CompileError");
    assert.equal(report.before, "not-initialized");
    assert.deepEqual(report.inverse, inverse2);
});

test("loading adds no process listener and a failed call leaves the exit code alone", async () => {
    const report = await run(`
        const events = ["uncaughtException", "unhandledRejection", "exit", "beforeExit"];
        const count = () => events.map((e) => process.listenerCount(e)).join(",");
        const before = count();
        await t.init();
        try { t.inverse(t.fromRows([[0]])); } catch {}
        out({ before, after: count(), exitCode: process.exitCode ?? 0 });`);
    assert.equal(report.after, report.before);
    assert.equal(report.exitCode, 0);
});
