// The public header first and alone in a translation unit: it must bring all it
// needs, the version macros included.
#include <tarnvell/tarnvell.hpp>

#if !defined(TARNVELL_VERSION_MAJOR) || !defined(TARNVELL_VERSION_MINOR) || !defined(TARNVELL_VERSION_PATCH)
#error "the public header does not give the version macros"
#endif
