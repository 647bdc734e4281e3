// The benchmark's "busy machine" mode: while the cases run, one thread on each of
// the given CPUs copies a 256 MiB buffer into another, again and again, the load
// that other programs' memory traffic puts on the caches and memory a timed call
// shares with them.
#ifndef TARNVELL_BENCH_BUSY_LOAD_HPP
#define TARNVELL_BENCH_BUSY_LOAD_HPP

#include <atomic>
#include <thread>
#include <vector>

namespace bench {

class BusyLoad {
public:
    // Starts the copies on the CPUs listed ("1,2,3,4"); none for an empty list.
    explicit BusyLoad(const std::vector<int>& cpus);
    ~BusyLoad(); // stops and joins them
    BusyLoad(const BusyLoad&) = delete;
    BusyLoad& operator=(const BusyLoad&) = delete;

private:
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
};

// The CPUs of a "--busy_cpus=1,2,3,4" argument, taken out of argv; empty without one.
std::vector<int> take_busy_cpus(int& argc, char** argv);

} // namespace bench

#endif
