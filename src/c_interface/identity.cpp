// What library runs: its version and its configuration.
#include <tarnvell/tarnvell.h>
#include <tarnvell/version.hpp>

#include "kernels/kernel_table.hpp"

#define TARNVELL_TEXT(x) #x
// The extra macro level lets the version macros expand before # quotes them; quoting them directly
// would give their names. Adjacent literals then join, so 1, 2, 3 becomes "1.2.3".
#define TARNVELL_VERSION_TEXT(major, minor, patch)                                                           \
    TARNVELL_TEXT(major) "." TARNVELL_TEXT(minor) "." TARNVELL_TEXT(patch)

const char* tarnvell_version(void)
{
    return TARNVELL_VERSION_TEXT(TARNVELL_VERSION_MAJOR, TARNVELL_VERSION_MINOR, TARNVELL_VERSION_PATCH);
}

const char* tarnvell_configuration(void) { return tarnvell::kernels::active_kernels().name; }
