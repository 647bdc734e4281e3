/*
 * Passes the calls of C tests straight to the counting_new functions they wrap.
 */
#include "allocation_control.h"

#include "support/counting_new.hpp"

long long live_allocations(void) { return counting_new::live(); }

void fail_allocation_at(long long n) { counting_new::fail_at(n); }

long long attempted_allocations(void) { return counting_new::attempted(); }
