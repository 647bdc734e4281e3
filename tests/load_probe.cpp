// Loads and unloads the shared library named on the command line, calling nothing.
// Exit status: 0 both succeeded, 3 the load failed, 4 the unload failed. It writes
// nothing itself, so whatever appears on its output came from the library.
#include <dlfcn.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return 3;
    return dlclose(library) == 0 ? 0 : 4;
}
