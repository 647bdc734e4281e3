// node embed_wasm.mjs WASM OUTPUT: writes OUTPUT, an ES module whose default export
// is the file WASM in base64, which init() decodes and compiles when it is given no
// URL: the package's module loads from its JavaScript alone, in any bundle.
import { readFileSync, writeFileSync } from "node:fs";

const [wasm, output] = process.argv.slice(2);
const base64 = readFileSync(wasm).toString("base64");
writeFileSync(output, `// The package's WebAssembly module in base64, written by the build.\nexport default "${base64}";\n`);
