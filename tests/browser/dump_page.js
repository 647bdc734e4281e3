// node dump_page.js DIRECTORY PAGE CHROMIUM: serves DIRECTORY on 127.0.0.1 (a port
// the system picks), opens PAGE in headless CHROMIUM and writes the page's DOM,
// as it stands once the page has run, to standard output.
"use strict";
const http = require("http");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFile } = require("child_process");

const [directory, page, chromium] = process.argv.slice(2);
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

const server = http.createServer((request, response) => {
  const file = path.join(directory, path.normalize(decodeURIComponent(request.url.split("?")[0])));
  fs.readFile(file, (error, data) => {
    if (error || !file.startsWith(directory)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    response.end(data);
  });
});

server.listen(0, "127.0.0.1", () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tarnvell-chromium-"));
  const flags = ["--headless", "--disable-gpu", "--virtual-time-budget=5000", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic",
                 "--user-data-dir=" + profile];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid && process.getuid() === 0)
    flags.push("--no-sandbox");
  const url = "http://127.0.0.1:" + server.address().port + "/" + page;
  execFile(chromium, [...flags, "--dump-dom", url], { timeout: 60000 }, (error, stdout, stderr) => {
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    if (error) {
      process.stderr.write(stderr);
      process.stderr.write(String(error) + "\n");
      process.exit(1);
    }
    process.stdout.write(stdout);
  });
});
