# Builds for WebAssembly with Debian's emscripten (em++ 3.1.6) and runs the programs
# under Node. Node 20's built-in fetch cannot load a local .wasm file the way
# Emscripten 3.1.6's loader asks it to, so Node runs without it.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
find_program(NODE_JS_EXECUTABLE NAMES nodejs node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE_JS_EXECUTABLE} --no-experimental-fetch)
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
