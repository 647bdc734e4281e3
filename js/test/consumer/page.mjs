// The installed package in a page, by its name (the page's import map names the
// file; a bundle holds it), and in a module Worker beside this file; each one's
// findings are posted to the server at /result.
import * as tarnvell from "tarnvell";

import { check } from "./check.mjs";

const where = import.meta.url.includes("/bundle/") ? "bundled" : "unbundled";
const report = (body) => fetch("/result", { method: "POST", body: JSON.stringify(body) });

try {
    await report({ where: `page, ${where}`, differing: check(tarnvell) });
} catch (error) {
    await report({ where: `page, ${where}`, differing: [`threw ${error}`] });
}
const worker = new Worker(new URL("./worker.mjs", import.meta.url), { type: "module" });
worker.onmessage = (event) => report({ where: `worker, ${where}`, differing: event.data });
worker.onerror = (event) => report({ where: `worker, ${where}`, differing: [`failed: ${event.message}`] });
