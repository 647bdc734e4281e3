// Emscripten 3.1.6's loader starts its Node branch by reading __dirname, which an ES
// module does not have. This module is one file, its WebAssembly embedded, and
// locates nothing beside itself.
var __dirname = "";
