// The DLL's entry point. The library keeps no state, so process and thread attach
// and detach need no set-up and no clean-up: every notification is accepted.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
