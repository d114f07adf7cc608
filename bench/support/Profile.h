#pragma once
// Under callgrind (--instr-atstart=no) only the measured frames are counted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_PROFILE_START() CALLGRIND_START_INSTRUMENTATION
#define BENCH_PROFILE_STOP() CALLGRIND_STOP_INSTRUMENTATION
#else
#define BENCH_PROFILE_START()
#define BENCH_PROFILE_STOP()
#endif
