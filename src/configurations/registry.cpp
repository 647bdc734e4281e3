// The active table is that of the configuration of the highest rank
// (configuration.hpp) among those whose checks this CPU passes: one tuned for this
// CPU's family or model above one for its instruction set alone, then the wider
// vectors. The position in the build's list decides nothing.
#include "configurations/registry.hpp"

namespace tarnvell {
namespace configurations {

namespace {

kernels::KernelTable table_of(const Listed& listed, const Configuration& c)
{
    kernels::KernelTable table;
    table.name = listed.name;
    table.gemm.tile = *c.kernels.tile;
    table.gemm.blocks = c.blocks;
    table.gemv = c.kernels.gemv;
    table.elementwise = *c.kernels.elementwise;
    table.elimination = *c.kernels.elimination;
    table.householder = *c.kernels.householder;
    table.small_product = c.kernels.small_product;
    table.settings = c.settings;
    return table;
}

} // namespace

kernels::KernelTable table_for(const Cpu& cpu)
{
    const Listed* chosen = nullptr;
    Configuration best;
    for (const Listed& listed : built_configurations()) {
        const Configuration c = listed.make();
        if (passes(c, cpu) && (chosen == nullptr || above(rank_of(c), rank_of(best)))) {
            chosen = &listed;
            best = c;
        }
    }
    // The portable configuration passes on every CPU.
    return table_of(*chosen, best);
}

} // namespace configurations

namespace kernels {

std::vector<KernelTable> available_kernels()
{
    const configurations::Cpu cpu = configurations::this_cpu();
    std::vector<KernelTable> tables;
    for (const configurations::Listed& listed : configurations::built_configurations()) {
        const configurations::Configuration c = listed.make();
        if (configurations::has_instructions(c, cpu))
            tables.push_back(configurations::table_of(listed, c));
    }
    return tables;
}

// Chosen once, without allocating, so the first operation of a program cannot fail
// for the choice's sake.
const KernelTable& active_kernels()
{
    static const KernelTable chosen = configurations::table_for(configurations::this_cpu());
    return chosen;
}

} // namespace kernels
} // namespace tarnvell
