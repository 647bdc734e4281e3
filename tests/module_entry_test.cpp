// Loads the DLL, starts and ends a thread while it is loaded, and frees it: the
// module entry sees process and thread attach and detach. Prints nothing when all
// went well, so any output (the library's or this program's) fails the test.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <thread>

int main()
{
    HMODULE library = LoadLibraryA(TARNVELL_DLL_NAME);
    if (!library) {
        std::printf("LoadLibrary(%s) failed: error %lu\n", TARNVELL_DLL_NAME, GetLastError());
        return 1;
    }
    std::thread([] {}).join();
    if (!FreeLibrary(library)) {
        std::printf("FreeLibrary failed: error %lu\n", GetLastError());
        return 1;
    }
    if (GetModuleHandleA(TARNVELL_DLL_NAME)) {
        std::printf("%s is still loaded after FreeLibrary\n", TARNVELL_DLL_NAME);
        return 1;
    }
    return 0;
}
