// A small layer over Google Benchmark: every case is named
// "<operation>/<implementation>/<shape>", and at the end the run prints, for each
// operation and shape, every implementation's throughput relative to "tarnvell"
// measured in the same process (medians when repeated), and each implementation's
// throughput with cold operands relative to warm ones. Every case also reports
// its minor page faults per call ("faults").
//
// --busy_cpus=1,2,3,4 runs memory copies on those CPUs while the cases run
// (busy_load.hpp).
#ifndef TARNVELL_BENCH_HARNESS_HPP
#define TARNVELL_BENCH_HARNESS_HPP

#include <functional>
#include <memory>
#include <string>

namespace bench {

// One timed call on operands that a Prepare function built beforehand; operands are
// built once per case, outside the timing, and released before the next case.
struct Timed {
    std::shared_ptr<void> operands;
    std::function<void()> call;
};
using Prepare = std::function<Timed()>;

// Registers a case; flops is the operation count of one call (for the rate).
void add_case(const std::string& operation, const std::string& implementation, const std::string& shape,
              double flops, Prepare prepare);
// The same case with cold operands, as operation + "-cold": before each call, out
// of the timing, a buffer larger than the caches is written, which evicts the
// operands from every cache level (and their pages from the translation caches).
void add_cold_case(const std::string& operation, const std::string& implementation, const std::string& shape,
                   double flops, Prepare prepare);

// Builds a Timed from operands and a call on them.
template <class Operands, class Call> Timed timed(std::shared_ptr<Operands> operands, Call call)
{
    Operands* raw = operands.get();
    return {operands, [raw, call] { call(*raw); }};
}

} // namespace bench

#endif
