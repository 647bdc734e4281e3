// Loads the package's WebAssembly module, once, when this file is first imported
// (a top-level await): every function of the API is synchronous after that. Its
// memory grows as calls need it, up to 2 GiB.
import createModule from "./tarnvell_module.js";

export const wasm = await createModule();
