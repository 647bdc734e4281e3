// The allocator's own count of the bytes in use in the module's memory, which the
// package's tests read before and after many calls to show that nothing leaks.
#include <emscripten/emscripten.h>

#include <malloc.h>

extern "C" EMSCRIPTEN_KEEPALIVE int tarnvell_module_bytes_in_use()
{
    return static_cast<int>(mallinfo().uordblks);
}
