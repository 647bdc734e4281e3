// The registry of instruction sets: one constant list, each entry its name, the
// check that this CPU runs it and the factory of its table. The active table and
// the list of available tables both come from it. A table's factory is compiled
// with its instruction set's flags, so it is called only after its check passed.
#include "kernels/kernel_table.hpp"

#include "kernels/portable/table.hpp"
#if defined(TARNVELL_KERNELS_AVX2)
#include "kernels/avx2/table.hpp"
#endif
#if defined(TARNVELL_KERNELS_AVX512)
#include "kernels/avx512/table.hpp"
#endif
#if defined(TARNVELL_KERNELS_NEON)
#include "kernels/neon/table.hpp"
#endif
#if defined(TARNVELL_KERNELS_SIMD128)
#include "kernels/simd128/table.hpp"
#endif

namespace tarnvell {
namespace kernels {

namespace {

struct InstructionSet {
    const char* name;
    bool (*supported)();
    KernelTable (*table)();
};

bool always() { return true; }

#if defined(TARNVELL_KERNELS_AVX2) || defined(TARNVELL_KERNELS_AVX512)
// The CPU's own report, which also covers the operating system saving the wide
// registers (the run-time library checks the enabled register state before it
// reports AVX2 or AVX-512F). The explicit init makes it safe even from another
// library's static constructors.
bool x86_has_avx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}

bool x86_has_avx512()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx2") != 0;
}
#endif

// Narrowest first; the last one this CPU runs is the active one.
constexpr InstructionSet instruction_sets[] = {
    {"portable", always, portable::table},
#if defined(TARNVELL_KERNELS_AVX2)
    {"avx2", x86_has_avx2, avx2::table},
#endif
#if defined(TARNVELL_KERNELS_AVX512)
    {"avx512", x86_has_avx512, avx512::table},
#endif
// Advanced SIMD is part of the base 64-bit ARM architecture.
#if defined(TARNVELL_KERNELS_NEON)
    {"neon", always, neon::table},
#endif
#if defined(TARNVELL_KERNELS_SIMD128)
    // Chosen when the library is built: the module holds SIMD only when asked.
    {"simd128", always, simd128::table},
#endif
};

KernelTable table_of(const InstructionSet& set)
{
    KernelTable table = set.table();
    table.name = set.name;
    return table;
}

KernelTable widest()
{
    const InstructionSet* chosen = instruction_sets;
    for (const InstructionSet& set : instruction_sets)
        if (set.supported())
            chosen = &set;
    return table_of(*chosen);
}

} // namespace

std::vector<KernelTable> available_kernels()
{
    std::vector<KernelTable> tables;
    for (const InstructionSet& set : instruction_sets)
        if (set.supported())
            tables.push_back(table_of(set));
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
