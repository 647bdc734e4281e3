// node browser.mjs FOLDER CHROMIUM: serves FOLDER (the installed consumer) on
// 127.0.0.1, every response under the Content-Security-Policy below, opens its
// index.html in headless CHROMIUM and waits for the four reports its scripts post
// to /result (the page and its module Worker, unbundled and bundled); fails unless
// each one found nothing differing and the browser logged no console message (a
// refused script or an error would be one), or after 60 s.
import { spawn } from "node:child_process";
import { mkdtempSync, readFile, rmSync } from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";

const [folder, chromium] = process.argv.slice(2);
const root = path.resolve(folder);
const types = { ".html": "text/html", ".mjs": "text/javascript", ".js": "text/javascript", ".wasm": "application/wasm" };
const policy = "script-src 'self' 'wasm-unsafe-eval'";
if (!chromium || chromium.endsWith("NOTFOUND")) {
    console.error("Chromium was not found: configure with -DCHROMIUM=<its path>");
    process.exit(1);
}
const expected = ["page, unbundled", "worker, unbundled", "page, bundled", "worker, bundled"];
const reports = new Map();
let browser;
let finished = false;
let log = "";

function finish(problem) {
    if (finished)
        return;
    finished = true;
    // /usr/bin/chromium is a script starting the browser, which starts helpers: the
    // whole process group goes, at once, so that none writes to the profile after.
    if (browser)
        process.kill(-browser.pid, "SIGKILL");
    server.close();
    const failed = problem ? [problem] : [];
    const consoleMessages = log.split("\n").filter((line) => line.includes(":CONSOLE("));
    if (consoleMessages.length > 0)
        failed.push(`console messages:\n${consoleMessages.join("\n")}`);
    for (const where of expected) {
        const differing = reports.get(where);
        if (differing === undefined)
            failed.push(`${where}: no report`);
        else if (differing.length > 0)
            failed.push(`${where}: ${differing.join("; ")}`);
        else
            console.log(`${where}: the x86-64 library's bits`);
    }
    if (failed.length > 0) {
        console.error(failed.join("\n"));
        process.exitCode = 1;
    }
}

const server = http.createServer((request, response) => {
    if (request.method === "POST" && request.url === "/result") {
        let body = "";
        request.on("data", (chunk) => (body += chunk));
        request.on("end", () => {
            const { where, differing } = JSON.parse(body);
            reports.set(where, differing);
            response.end();
            if (expected.every((w) => reports.has(w)))
                finish();
        });
        return;
    }
    const file = path.join(root, path.normalize(decodeURIComponent(request.url.split("?")[0])));
    readFile(file, (error, data) => {
        if (error || !file.startsWith(root)) {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                                  "Content-Security-Policy": policy });
        response.end(data);
    });
});

server.listen(0, "127.0.0.1", () => {
    const profile = mkdtempSync(path.join(os.tmpdir(), "tarnvell-chromium-"));
    const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--enable-logging=stderr", "--v=0",
                   `--user-data-dir=${profile}`];
    // Chromium refuses to run as root inside its sandbox.
    if (process.getuid?.() === 0)
        flags.push("--no-sandbox");
    browser = spawn(chromium, [...flags, `http://127.0.0.1:${server.address().port}/index.html`],
                    { stdio: ["ignore", "ignore", "pipe"], detached: true });
    browser.stderr.on("data", (chunk) => (log += chunk));
    browser.on("exit", () => {
        rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        if (!expected.every((w) => reports.has(w)))
            finish(`Chromium ended before every report:\n${log}`);
    });
    setTimeout(() => finish("no reports within 60 s"), 60000).unref();
});
