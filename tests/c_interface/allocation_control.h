/* The test allocator of support/counting_new.hpp, from C. */
#ifndef TARNVELL_TESTS_C_INTERFACE_ALLOCATION_CONTROL_H
#define TARNVELL_TESTS_C_INTERFACE_ALLOCATION_CONTROL_H

#ifdef __cplusplus
extern "C" {
#endif

/* Allocations made and not yet released. */
long long live_allocations(void);
/* Starts a new count: the n-th allocation from now on fails; 0 fails none. */
void fail_allocation_at(long long n);
/* Allocations attempted since the last fail_allocation_at, the failed one included. */
long long attempted_allocations(void);

#ifdef __cplusplus
}
#endif

#endif
