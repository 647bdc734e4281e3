#include "kernels/kernel_table.hpp"

#include "kernels/gemm_variants.hpp"

namespace tarnvell {
namespace kernels {

namespace {

KernelTable portable()
{
    return {"portable", gemm_portable_4x4(), gemv_portable, elementwise_portable(), elimination_portable()};
}

#if defined(TARNVELL_AVX2_KERNELS)
KernelTable avx2() { return {"avx2", gemm_avx2_8x6(), gemv_avx2, elementwise_avx2(), elimination_avx2()}; }
// The CPU's own report, which also covers the operating system saving the wide
// registers. The explicit init makes it safe even from another library's static
// constructors.
bool cpu_has_avx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
#endif

} // namespace

std::vector<KernelTable> available_kernels()
{
    std::vector<KernelTable> tables{portable()};
#if defined(TARNVELL_AVX2_KERNELS)
    if (cpu_has_avx2())
        tables.push_back(avx2());
#endif
    return tables;
}

// Chosen once, without allocating, so the first operation of a program cannot fail
// for the choice's sake.
const KernelTable& active_kernels()
{
#if defined(TARNVELL_AVX2_KERNELS)
    static const KernelTable chosen = cpu_has_avx2() ? avx2() : portable();
#else
    static const KernelTable chosen = portable();
#endif
    return chosen;
}

} // namespace kernels
} // namespace tarnvell
