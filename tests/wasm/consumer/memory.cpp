// Allocates a 4096 x 4096 matrix (128 MiB) through the library, then inverts a small
// one: prints whether the large one was built or std::bad_alloc reached the program,
// then the inverse, showing the module still works after a failed allocation.
#include <tarnvell/tarnvell.hpp>

#include <cstdio>
#include <new>

int main()
{
    try {
        tarnvell::Matrix large(4096, 4096);
        std::printf("built %d x %d\n", large.rows(), large.cols());
    } catch (const std::bad_alloc&) {
        std::printf("std::bad_alloc\n");
    }
    tarnvell::Matrix small(2, 2);
    small(0, 1) = 1.0;
    small(1, 0) = 2.0;
    const tarnvell::Matrix inverse = ~small;
    std::printf("inverse %g %g %g %g\n", inverse(0, 0), inverse(0, 1), inverse(1, 0), inverse(1, 1));
    return 0;
}
