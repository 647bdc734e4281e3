// The installed package in a page served under a Content-Security-Policy of
// script-src 'self' 'wasm-unsafe-eval' (no inline script, so no import map: the
// package is imported by its file, or bundled), and in a module Worker beside this
// file; each one's findings are posted to the server at /result. Unbundled, the
// page loads the module from the package's tarnvell.wasm as it streams; bundled,
// from the bytes embedded in its JavaScript. A policy violation is a finding.
import * as tarnvell from "./node_modules/tarnvell/index.js";

import { check } from "./check.mjs";

const bundled = import.meta.url.includes("/bundle/");
const where = bundled ? "bundled" : "unbundled";
const report = (body) => fetch("/result", { method: "POST", body: JSON.stringify(body) });
const violations = [];
document.addEventListener("securitypolicyviolation",
                          (event) => violations.push(`${event.violatedDirective} refused ${event.blockedURI}`));

async function run() {
    try {
        await tarnvell.init(bundled ? {} : { wasmUrl: new URL("./node_modules/tarnvell/tarnvell.wasm", import.meta.url) });
        // The violation events of loading, if any, are dispatched by now.
        await new Promise((resolve) => setTimeout(resolve, 100));
        await report({ where: `page, ${where}`, differing: [...check(tarnvell), ...violations] });
    } catch (error) {
        await report({ where: `page, ${where}`, differing: [`threw ${error}`, ...violations] });
    }
}

run();
const worker = new Worker(new URL("./worker.mjs", import.meta.url), { type: "module" });
worker.onmessage = (event) => report({ where: `worker, ${where}`, differing: event.data });
worker.onerror = (event) => report({ where: `worker, ${where}`, differing: [`failed: ${event.message}`] });
