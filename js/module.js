// The package's WebAssembly module, which init() or initSync() loads once: every
// operation is synchronous after that, and throws "not-initialized" before.
//
// Emscripten's loader (tarnvell.js) starts with an instantiateWasm of this file's:
// the module is compiled here, from the bytes embedded in wasm_bytes.js, from a
// URL's response as it streams, or from the caller's bytes, and instantiated at
// once with the loader's imports. So the loader fetches nothing and evaluates no
// code, and its runtime is ready when createModule returns. The memory grows as
// calls need it, up to 2 GiB.
import createModule from "./tarnvell.js";
import embedded from "./wasm_bytes.js";

/** The loader's Module object, filled in by loading: the C interface's functions,
 *  _malloc, _free, UTF8ToString and the views of the memory (HEAPF64, HEAP32),
 *  which the loader replaces when the memory grows. */
export const wasm = {};

/** True once the module is loaded. */
export const isLoaded = () => wasm.calledRun === true;

// Runs the loader on the compiled module; throws what instantiating it threw.
function start(compiled) {
    if (isLoaded())
        return;
    let failure;
    wasm.instantiateWasm = (imports, receive) => {
        try {
            const instance = new WebAssembly.Instance(compiled, imports);
            receive(instance, compiled);
            return instance.exports;
        } catch (error) {
            failure = error;
            return false;
        }
    };
    // The loader's promise rejects only when the module aborts, which also throws
    // from the call that aborted: nothing is left to report there.
    createModule(wasm).catch(() => {});
    if (failure !== undefined)
        throw failure;
}

function embeddedBytes() {
    const text = atob(embedded);
    const bytes = new Uint8Array(text.length);
    for (let k = 0; k < text.length; ++k)
        bytes[k] = text.charCodeAt(k);
    return bytes;
}

async function fetched(url) {
    const response = await fetch(url);
    if (!response.ok)
        throw new Error(`fetching ${url}: HTTP status ${response.status}`);
    return response;
}

async function load(wasmUrl) {
    const compiled = wasmUrl === undefined ? await WebAssembly.compile(embeddedBytes())
                                           : await WebAssembly.compileStreaming(fetched(wasmUrl));
    start(compiled);
}

let loading;

/** Loads the module, once: the first call decides where from, later calls return
 *  its promise. A failed load can be tried again. */
export function init(options = {}) {
    if (isLoaded())
        return Promise.resolve();
    loading ??= load(options.wasmUrl).catch((error) => {
        loading = undefined;
        throw error;
    });
    return loading;
}

/** Loads the module from its bytes (or a WebAssembly.Module of them) at once. */
export function initSync(bytes) {
    start(bytes instanceof WebAssembly.Module ? bytes : new WebAssembly.Module(bytes));
}
