// The block of the module's memory that the package's small calls share (block.js):
// static, so that it is there from loading on and is no allocation of the
// allocator's.
#include <emscripten/emscripten.h>

namespace {

// 8 KiB: the operands and result of a 16 x 16 product, inverse or system.
constexpr int kept_doubles = 1024;
double kept_block[kept_doubles];

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE double* tarnvell_module_kept_block() { return kept_block; }

extern "C" EMSCRIPTEN_KEEPALIVE int tarnvell_module_kept_doubles() { return kept_doubles; }
