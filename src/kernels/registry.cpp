// The registry of configurations: one constant list, each entry the function that
// makes a configuration (configs/<kernel set>/<name>.cpp). A configuration whose
// kernel set is not built for the target is left out of the list.
//
// The active table is that of the configuration of the highest rank
// (configs/configuration.hpp) among those whose checks this CPU passes: one tuned
// for this CPU's family or model above one for its instruction set alone, then the
// wider vectors. The position in the list decides nothing.
#include "kernels/registry.hpp"

#include "kernels/configs/configuration.hpp"

namespace tarnvell {
namespace kernels {
namespace configs {

Configuration portable();
#if defined(TARNVELL_KERNELS_AVX2)
Configuration avx2();
Configuration zen3();
#endif
#if defined(TARNVELL_KERNELS_AVX512)
Configuration avx512();
Configuration zen5();
#endif
#if defined(TARNVELL_KERNELS_NEON)
Configuration neon();
#endif
#if defined(TARNVELL_KERNELS_SIMD128)
Configuration simd128();
#endif

} // namespace configs

namespace {

using configs::Configuration;
using configs::Rank;

constexpr Configuration (*const configurations[])() = {
    configs::portable, // any CPU
#if defined(TARNVELL_KERNELS_AVX2)
    configs::avx2, // any CPU with AVX2
    configs::zen3, // AMD Zen 3
#endif
#if defined(TARNVELL_KERNELS_AVX512)
    configs::avx512, // any CPU with AVX-512F
    configs::zen5,   // AMD Zen 5
#endif
#if defined(TARNVELL_KERNELS_NEON)
    configs::neon, // 64-bit ARM
#endif
#if defined(TARNVELL_KERNELS_SIMD128)
    configs::simd128, // WebAssembly built with SIMD
#endif
};

bool above(const Rank& x, const Rank& y)
{
    if (x.tuned_for != y.tuned_for)
        return x.tuned_for == Rank::TunedFor::cpu_model;
    return x.vector_bits > y.vector_bits;
}

KernelTable table_of(const Configuration& c)
{
    KernelTable table;
    table.name = c.name;
    table.gemm.tile = *c.kernels.tile;
    table.gemm.blocks = c.settings.blocks;
    table.gemv = c.kernels.gemv;
    table.elementwise = *c.kernels.elementwise;
    table.elimination = *c.kernels.elimination;
    table.small_product = c.kernels.small_product;
    table.settings = c.settings;
    return table;
}

} // namespace

KernelTable table_for(const configs::Cpu& cpu)
{
    Configuration chosen = configs::portable();
    for (Configuration (*make)() : configurations) {
        const Configuration c = make();
        if (c.has_instructions(cpu) && c.tuned_for(cpu) && above(c.rank, chosen.rank))
            chosen = c;
    }
    return table_of(chosen);
}

namespace {

bool same_kernels(const KernelSet& x, const KernelSet& y)
{
    return x.tile == y.tile && x.gemv == y.gemv && x.elementwise == y.elementwise &&
           x.elimination == y.elimination && x.small_product == y.small_product;
}

bool same_settings(const Settings& x, const Settings& y)
{
    return x.blocks.mc == y.blocks.mc && x.blocks.kc == y.blocks.kc && x.blocks.nc == y.blocks.nc &&
           x.small_product_limit == y.small_product_limit &&
           x.rows_inversion_limit == y.rows_inversion_limit &&
           x.inversion_block_steps == y.inversion_block_steps;
}

} // namespace

std::vector<KernelTable> available_kernels()
{
    const configs::Cpu cpu = configs::this_cpu();
    std::vector<Configuration> runnable;
    for (Configuration (*make)() : configurations) {
        const Configuration c = make();
        bool seen = false;
        for (const Configuration& r : runnable)
            seen = seen || (same_kernels(r.kernels, c.kernels) && same_settings(r.settings, c.settings));
        if (c.has_instructions(cpu) && !seen)
            runnable.push_back(c);
    }
    std::vector<KernelTable> tables;
    for (const Configuration& c : runnable)
        tables.push_back(table_of(c));
    return tables;
}

// Chosen once, without allocating, so the first operation of a program cannot fail
// for the choice's sake.
const KernelTable& active_kernels()
{
    static const KernelTable chosen = table_for(configs::this_cpu());
    return chosen;
}

} // namespace kernels
} // namespace tarnvell
