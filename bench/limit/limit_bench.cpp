// The heavy frame's floor on its own: the irreducible work of its field in
// plain arrays (bench/limit/LimitFrame.h). The heavy benchmark runs the same
// frame beside its own and prints the ratio of the two.
#include <chrono>
#include <cstdio>

#include "bench/limit/LimitFrame.h"

int main() {
    bench::LimitFrame limit(bench::LimitFrame::Field{});
    constexpr int kWarm = 120, kFrames = 1200;
    for (int i = 0; i < kWarm; ++i) limit.Step(1.0f / 60.0f);
    size_t hits = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) hits += limit.Step(1.0f / 60.0f);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    std::printf("limit field: 200 enemies, 1000 player bullets, 1000 enemy bullets\n");
    std::printf("limit frame: %.1f us, %.1f hits a frame\n", us / kFrames, static_cast<double>(hits) / kFrames);
    return 0;
}
