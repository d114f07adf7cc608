#pragma once
// What runs inside our measured frame for the plain side, kept out of ours:
// its time, its allocations (read from the program's allocation counter) and,
// while `profiling`, its instructions under callgrind.
#include <atomic>
#include <chrono>

#include "bench/support/Profile.h"

namespace bench {

struct Aside {
    explicit Aside(const std::atomic<long>& allocations) : allocations_(allocations) {}
    double us = 0;
    long allocs = 0;
    bool profiling = false;
    template <class F>
    void operator()(F&& fn) {
        if (profiling) BENCH_PROFILE_STOP();
        const long a0 = allocations_.load(std::memory_order_relaxed);
        const auto t0 = std::chrono::steady_clock::now();
        fn();
        us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        allocs += allocations_.load(std::memory_order_relaxed) - a0;
        if (profiling) BENCH_PROFILE_START();
    }

private:
    const std::atomic<long>& allocations_;
};

}  // namespace bench
