/* The C interface's header first and alone in a translation unit, compiled as C and
   as C++: it must bring all it needs. */
#include <tarnvell/tarnvell.h>

tarnvell_status invert_2x2(const double* a, double* result);

tarnvell_status invert_2x2(const double* a, double* result) { return tarnvell_inverse(2, 2, a, result); }
