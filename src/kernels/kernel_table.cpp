#include "kernels/kernel_table.hpp"

#include "kernels/gemm_variants.hpp"

namespace tarnvell {
namespace kernels {

namespace {

KernelTable portable()
{
    return {"portable",
            gemm_portable_4x4(),
            gemv_portable,
            elementwise_portable(),
            elimination_portable(),
            small_shapes_portable(),
            96};
}

#if defined(TARNVELL_AVX2_KERNELS)
KernelTable avx2()
{
    return {"avx2", gemm_avx2_8x6(), gemv_avx2, elementwise_avx2(), elimination_avx2(), small_shapes_avx2(),
            96};
}

// The CPU's own report, which also covers the operating system saving the wide
// registers (the run-time library checks the enabled register state before it
// reports AVX2 or AVX-512F). The explicit init makes it safe even from another
// library's static constructors.
bool cpu_has_avx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
#endif

#if defined(TARNVELL_AVX512_KERNELS)
KernelTable avx512()
{
    // 192 steps per inversion block: on Zen 5, 12% faster than 96 at n = 2048 and
    // level at 1024, as the delayed updates' products run longer per tile.
    return {"avx512",
            gemm_avx512_24x8(),
            gemv_avx2,
            elementwise_avx512(),
            elimination_avx512(),
            small_shapes_avx512(),
            192};
}

bool cpu_has_avx512()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") != 0;
}
#endif

// The widest table this CPU runs.
KernelTable widest()
{
#if defined(TARNVELL_AVX512_KERNELS)
    if (cpu_has_avx512())
        return avx512();
#endif
#if defined(TARNVELL_AVX2_KERNELS)
    if (cpu_has_avx2())
        return avx2();
#endif
    return portable();
}

} // namespace

std::vector<KernelTable> available_kernels()
{
    std::vector<KernelTable> tables{portable()};
#if defined(TARNVELL_AVX2_KERNELS)
    if (cpu_has_avx2())
        tables.push_back(avx2());
#endif
#if defined(TARNVELL_AVX512_KERNELS)
    if (cpu_has_avx512())
        tables.push_back(avx512());
#endif
    return tables;
}

// Chosen once, without allocating, so the first operation of a program cannot fail
// for the choice's sake.
const KernelTable& active_kernels()
{
    static const KernelTable chosen = widest();
    return chosen;
}

} // namespace kernels
} // namespace tarnvell
