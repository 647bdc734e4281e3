/*
 * Reads CPU numbers from the command line and keeps one copying thread per listed CPU busy for as
 * long as a BusyLoad object lives. The constructor starts the threads, which all read the object's
 * stop flag; the destructor raises the flag and then joins them. take_busy_cpus closes the gaps it
 * leaves in argv, so a later parser sees only the remaining arguments.
 */
#include "busy_load.hpp"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace bench {

namespace {

constexpr std::size_t copy_bytes = std::size_t{256} << 20;

void copy_until(const std::atomic<bool>& stop)
{
    const std::unique_ptr<char[]> from(new char[copy_bytes]), to(new char[copy_bytes]);
    std::memset(from.get(), 1, copy_bytes);
    // Relaxed order is enough because the flag publishes no other data; it is read between whole
    // copies, so stopping waits for the copy in progress.
    while (!stop.load(std::memory_order_relaxed))
        std::memcpy(to.get(), from.get(), copy_bytes);
}

} // namespace

BusyLoad::BusyLoad(const std::vector<int>& cpus)
{
    for (int cpu : cpus) {
        threads.emplace_back([this] { copy_until(stop); });
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        if (pthread_setaffinity_np(threads.back().native_handle(), sizeof set, &set) != 0)
            std::fprintf(stderr, "busy: cannot pin a copy to CPU %d\n", cpu);
    }
    if (!cpus.empty())
        std::printf("busy: %zu threads copying %zu MiB buffers\n", cpus.size(), copy_bytes >> 20);
}

BusyLoad::~BusyLoad()
{
    stop = true;
    for (std::thread& t : threads)
        t.join();
}

std::vector<int> take_busy_cpus(int& argc, char** argv)
{
    static const char prefix[] = "--busy_cpus=";
    std::vector<int> cpus;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, sizeof prefix - 1) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        const std::string list = argv[i] + sizeof prefix - 1;
        for (std::size_t start = 0; start < list.size();) {
            // For "1,2" the first comma is at 1, giving "1"; then find returns npos, which min
            // cuts to 3, giving "2" and ending the loop.
            const std::size_t comma = std::min(list.find(',', start), list.size());
            cpus.push_back(std::stoi(list.substr(start, comma - start)));
            start = comma + 1;
        }
    }
    argc = kept;
    return cpus;
}

} // namespace bench
