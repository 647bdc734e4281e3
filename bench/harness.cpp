/*
 * Collects the benchmark cases, runs them through Google Benchmark and prints comparisons between
 * them at the end. add_case and add_cold_case append to one shared list, which register_cases
 * orders and registers, so main lets the implementations add their cases first. A registered case
 * builds its operands when its name differs from the last one run, then times the calls and
 * attaches a rate and a fault count. RatioReporter stores those results under the case name and,
 * in Finalize, takes the names apart again to find the results to divide.
 */
#include "harness.hpp"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "busy_load.hpp"
#include "implementations.hpp"

namespace bench {

namespace {

struct Case {
    std::string operation, implementation, shape;
    double flops;
    Prepare prepare;
    bool cold;
};

// add_cold_case appends this to the operation and report_cold strips it again to find the warm
// case.
constexpr const char* cold_suffix = "-cold";

// Writes a buffer of three times the 32 MiB L3 of the machines measured here.
void evict_caches()
{
    constexpr std::size_t bytes = std::size_t{96} << 20;
    // Allocated once and left uninitialized, so the first memset is what touches its pages.
    static const std::unique_ptr<char[]> buffer(new char[bytes]);
    // The byte changes from call to call, so each pass stores something new.
    static char fill = 0;
    std::memset(buffer.get(), ++fill, bytes);
    benchmark::ClobberMemory();
}

// Minor page faults of the calling thread so far (the busy load's threads aside).
long minor_faults()
{
    // RUSAGE_THREAD is specific to Linux; faults taken by worker threads of a timed call are not
    // counted either.
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// The list may move its elements when a case is added, so pointers into it hold only once all
// cases are in.
std::vector<Case>& cases()
{
    static std::vector<Case> all;
    return all;
}

std::string case_name(const std::string& operation, const std::string& implementation,
                      const std::string& shape)
{
    return operation + "/" + implementation + "/" + shape;
}

// The three parts of a case name, the shape being all after the second '/'.
struct NameParts {
    std::string operation, implementation, shape;
};

// Undoes case_name, and relies on the operation and implementation holding no '/'. In
// "gemm/tarnvell-c-rows/64" the slashes are at 4 and 20, so the implementation is the 20 - 4 - 1 =
// 15 characters from 5. A shape may hold slashes itself, as "64-steps/1024" does.
NameParts parts_of(const std::string& name)
{
    const std::size_t first = name.find('/'), second = name.find('/', first + 1);
    return {name.substr(0, first), name.substr(first + 1, second - first - 1), name.substr(second + 1)};
}

// Operands of the case being measured, kept across its repeated runs.
struct Live {
    std::string name;
    Timed timed;
};

void register_case(const Case& c)
{
    const std::string name = case_name(c.operation, c.implementation, c.shape);
    // The closure keeps its own name and case, since it runs after register_case has returned.
    benchmark::RegisterBenchmark(name.c_str(), [name, c](benchmark::State& state) {
        // One object serves all cases, as they share this lambda's body. Google Benchmark enters
        // it several times per case, to settle the iteration count and for repetitions, and the
        // operands are reused while the name stays the same.
        static Live current;
        if (current.name != name) {
            // Frees the previous operands before the next are built, so that two large cases are
            // never held at once.
            current = Live();
            current.timed = c.prepare();
            current.name = name;
        }
        // The eviction buffer's own first faults are taken before counting.
        if (c.cold)
            evict_caches();
        // Taken after prepare, so the faults of building the operands do not count, while those of
        // the calls do.
        const long faults_before = minor_faults();
        if (c.cold)
            for (auto _ : state) {
                // The warm loop is kept separate so that it carries neither the pause's overhead
                // nor a test per call.
                state.PauseTiming();
                evict_caches();
                state.ResumeTiming();
                current.timed.call();
            }
        else
            for (auto _ : state)
                current.timed.call();
        // Google Benchmark multiplies the count by the iterations and divides by the time: 524288
        // operations, 1000 iterations and 0.05 s give about 10.5e9 per second. Some cases pass
        // another count, such as elements packed, under the same counter name.
        state.counters["flop/s"] = benchmark::Counter(c.flops, benchmark::Counter::kIsIterationInvariantRate);
        state.counters["faults"] = benchmark::Counter(static_cast<double>(minor_faults() - faults_before),
                                                      benchmark::Counter::kAvgIterations);
    })->Unit(benchmark::kMicrosecond);
}

// Registers the cases grouped by operation and shape, in the order they first
// appeared, so that the implementations of one case run next to each other.
void register_cases()
{
    const std::vector<Case>& all = cases();
    std::map<std::string, std::size_t> operation_rank, shape_rank;
    for (const Case& c : all) {
        // emplace leaves an existing key alone, so the first appearance fixes the rank: gemm,
        // gemm, qr gives gemm 0 and qr 1. Shape keys include the operation because labels such as
        // "1024" recur across operations.
        operation_rank.emplace(c.operation, operation_rank.size());
        shape_rank.emplace(c.operation + "/" + c.shape, shape_rank.size());
    }
    std::vector<const Case*> order;
    for (const Case& c : all)
        order.push_back(&c);
    // Stability keeps the implementations of one operation and shape in the order they were added.
    // Every key looked up here was ranked above, so operator[] inserts nothing.
    std::stable_sort(order.begin(), order.end(), [&](const Case* x, const Case* y) {
        return std::make_pair(operation_rank[x->operation], shape_rank[x->operation + "/" + x->shape]) <
               std::make_pair(operation_rank[y->operation], shape_rank[y->operation + "/" + y->shape]);
    });
    for (const Case* c : order)
        register_case(*c);
}

// Console output plus, at the end, each peer's throughput relative to the
// library's on the same operation and shape.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // With repetitions only the median aggregate is stored; without them there is no
            // aggregate and the single run is taken.
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
                // function_name leaves out suffixes such as the repetition count, so the key
                // equals case_name's result. The value is time per call in the case's unit,
                // microseconds, which cancels in the ratios.
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
                const auto rate = run.counters.find("flop/s");
                if (rate != run.counters.end())
                    rates[run.run_name.function_name] = rate->second.value;
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nTarnvell's throughput relative to each peer (median times, same process)\n");
        for (const auto& entry : seconds) {
            const NameParts parts = parts_of(entry.first);
            // Only the exact name is skipped, so "tarnvell-c-rows" is listed like a peer.
            if (parts.implementation == "tarnvell")
                continue;
            const auto own = seconds.find(case_name(parts.operation, "tarnvell", parts.shape));
            // Peer time over library time: 300 against 100 prints 3.000x, and above 1 the library
            // is faster. Cases without a library counterpart, or whose counterpart was filtered
            // out, print nothing.
            if (own != seconds.end())
                std::printf("  %-44s %8.3fx\n", entry.first.c_str(), entry.second / own->second);
        }
        report_cold();
        report_against_limit();
    }

private:
    // Every cold case's throughput relative to the same case with warm operands.
    void report_cold() const
    {
        bool first = true;
        for (const auto& entry : seconds) {
            const NameParts parts = parts_of(entry.first);
            const std::string& operation = parts.operation;
            const std::size_t suffix = std::strlen(cold_suffix);
            // The length test comes first because the subtraction would wrap around for a name
            // shorter than the suffix. "gemm-cold" has 9 characters, so the 5 from position 4 are
            // compared and "gemm" is left.
            if (operation.size() <= suffix ||
                operation.compare(operation.size() - suffix, suffix, cold_suffix) != 0)
                continue;
            const auto warm = seconds.find(
                case_name(operation.substr(0, operation.size() - suffix), parts.implementation, parts.shape));
            if (warm == seconds.end())
                continue;
            if (first)
                std::printf("\nThroughput with cold operands relative to warm ones (median times)\n");
            first = false;
            // Warm time over cold time: 200 against 250 prints 0.800.
            std::printf("  %-44s %8.3f\n", entry.first.c_str(), warm->second / entry.second);
        }
    }

    // Every rate of the library as a share of the widest registers' limit.
    void report_against_limit() const
    {
        std::string widest;
        double limit = 0.0;
        for (const auto& entry : rates) {
            const NameParts parts = parts_of(entry.first);
            // Several limit shapes may have run; the one with the highest rate becomes the
            // reference.
            if (parts.operation == "limit" && parts.implementation == machine_limit_name &&
                entry.second > limit) {
                widest = parts.shape;
                limit = entry.second;
            }
        }
        // Still zero when no limit case ran, and then there is nothing to divide by.
        if (limit == 0.0)
            return;
        std::printf("\nTarnvell's rate as a share of the machine's exact limit (%s, %.1f GFLOP/s)\n",
                    widest.c_str(), limit / 1e9);
        for (const auto& entry : rates)
            if (parts_of(entry.first).implementation == "tarnvell")
                std::printf("  %-44s %8.3f\n", entry.first.c_str(), entry.second / limit);
    }

    std::map<std::string, double> seconds;
    std::map<std::string, double> rates; // flop/s
};

} // namespace

void add_case(const std::string& operation, const std::string& implementation, const std::string& shape,
              double flops, Prepare prepare)
{
    cases().push_back({operation, implementation, shape, flops, std::move(prepare), false});
}

void add_cold_case(const std::string& operation, const std::string& implementation, const std::string& shape,
                   double flops, Prepare prepare)
{
    cases().push_back({operation + cold_suffix, implementation, shape, flops, std::move(prepare), true});
}

} // namespace bench

// The busy-CPU argument is taken out before Google Benchmark parses the rest, which would
// otherwise be reported as unrecognized and end the run.
int main(int argc, char** argv)
{
    const std::vector<int> busy_cpus = bench::take_busy_cpus(argc, argv);
    bench::register_implementations();
    bench::register_cases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::string busy;
    for (int cpu : busy_cpus)
        busy += (busy.empty() ? "" : ",") + std::to_string(cpu);
    // Context has to be added before the run starts, because the reporter prints it ahead of the
    // results.
    benchmark::AddCustomContext("busy_cpus", busy.empty() ? "none" : busy);
    bench::add_configuration_context();
    // Started only after the arguments are accepted. It has to be a named object: it copies until
    // main's scope ends, whereas a temporary would be stopped within this statement.
    const bench::BusyLoad load(busy_cpus);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
