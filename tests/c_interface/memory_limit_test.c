/* Out of memory is a status, never a killed process: under an address-space limit,
   the inverse of a 60000 x 60000 matrix (one value repeated through zero strides,
   into a result that is reserved but never touched) must need a column-major copy
   of the operand that the limit refuses, and fail at once with
   TARNVELL_OUT_OF_MEMORY, touching almost nothing; a normal call works after it. */
#define _GNU_SOURCE
#include <tarnvell/tarnvell.h>

#include <stdio.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <time.h>

#include "checks.h"

#define ORDER 60000

/* Bytes of address space in use now, from /proc/self/statm. */
static long long address_space(void)
{
    long long pages = 0;
    FILE* statm = fopen("/proc/self/statm", "r");
    if (statm) {
        if (fscanf(statm, "%lld", &pages) != 1)
            pages = 0;
        fclose(statm);
    }
    return pages * 4096;
}

static double seconds(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

int main(void)
{
    static const double one = 1.0;
    static const double swap[] = {0.0, 2.0, 1.0, 0.0};
    static const double inverse[] = {0.0, 1.0, 0.5, 0.0};
    const size_t result_bytes = (size_t)ORDER * ORDER * sizeof(double);
    double* result =
        mmap(NULL, result_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    struct rlimit limit;
    struct rusage usage;
    double small[4], start, took;
    tarnvell_status status;
    check(result != MAP_FAILED, "could not reserve the result");
    if (result == MAP_FAILED)
        return 1;
    limit.rlim_cur = limit.rlim_max = (rlim_t)(address_space() + 256LL * 1024 * 1024);
    check(setrlimit(RLIMIT_AS, &limit) == 0, "could not limit the address space");

    start = seconds();
    status = tarnvell_inverse_strided(ORDER, ORDER, &one, 0, 0, result, 1, ORDER);
    took = seconds() - start;
    check(status == TARNVELL_OUT_OF_MEMORY, "status %d, not out of memory", status);
    check(took < 1.0, "took %.2f s", took);
    getrusage(RUSAGE_SELF, &usage);
    check(usage.ru_maxrss < 100 * 1024, "%ld KiB touched", usage.ru_maxrss);

    check(tarnvell_inverse(2, 2, swap, small) == TARNVELL_OK, "the next inverse failed");
    check_same_bits(4, small, inverse, "the next inverse");
    printf("%d passed, %d failed\n", failures == 0 ? 1 : 0, failures == 0 ? 0 : 1);
    return failures == 0 ? 0 : 1;
}
