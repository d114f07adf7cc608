#pragma once
// Counts every allocation of the program by replacing the global operators
// over malloc and free. Include it in exactly one file of a benchmark program;
// read bench::g_allocs around the measured frames.
//
// BENCH_TRACE_ALLOCS=1 in the environment also prints, to standard error,
// the call stack of each allocation (up to 200, or up to N with
// BENCH_TRACE_ALLOCS=N) between
// BENCH_TRACE_START() and BENCH_TRACE_STOP(); addr2line -f -C -e PROGRAM
// names the offsets.
#include <atomic>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

namespace bench {
inline std::atomic<long> g_allocs{0};
inline bool g_tracing = false;
inline int g_maxTraced = 200;

inline void TraceAllocation() {
    constexpr int kDepth = 14;
    static int traced = 0;
    if (!g_tracing || traced >= g_maxTraced) return;
    g_tracing = false;  // backtrace may allocate
    ++traced;
    void* frames[kDepth];
    const int n = backtrace(frames, kDepth);
    (void)!write(2, "-- allocation\n", 14);
    backtrace_symbols_fd(frames + 1, n - 1, 2);
    g_tracing = true;
}

inline void TraceStart() {
    const char* v = std::getenv("BENCH_TRACE_ALLOCS");
    if (!v) return;
    if (const int n = std::atoi(v); n > 1) g_maxTraced = n;
    void* warm[2];
    backtrace(warm, 2);  // its first call loads what it needs
    g_tracing = true;
}
}  // namespace bench

#define BENCH_TRACE_START() bench::TraceStart()
#define BENCH_TRACE_STOP() (bench::g_tracing = false)

// gcc's heuristic cannot see that the two sides match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    bench::g_allocs.fetch_add(1, std::memory_order_relaxed);
    bench::TraceAllocation();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    bench::g_allocs.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
