// Per-frame costs of the preferences store: the hit counters' SetInt calls and
// the end-of-frame commit that follows them.
#include "engine/store/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kKeys = 1000;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("hits/enemy" + std::to_string(i));
    return keys;
}

class TempFolder {
public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pulsewing-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A store on a real file in the temp folder; false (the run skipped) when none can be had.
bool OpenIn(const TempFolder& dir, eng::KeyValueStore& store, benchmark::State& state) {
    if (!dir.Path().empty() && store.Open(dir.Path() / "prefs.db")) return true;
    state.SkipWithError("cannot open a store in the temp folder");
    return false;
}

// One frame of hit counters: every key changes, then the in-memory commit
// clears the dirty marks, so each frame pays the full bookkeeping again.
void BM_SetIntFrame(benchmark::State& state) {
    eng::KeyValueStore store;
    store.OpenInMemory();
    const auto keys = Keys();
    for (const auto& k : keys) store.SetInt(k, 0);
    store.Commit();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const auto& k : keys) store.SetInt(k, frame);
        store.Commit();
    }
    state.counters["per_write"] = benchmark::Counter(
        kKeys, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SetIntFrame);

// End-of-frame commit of dirty keys to a real file: what the frame pays to
// hand them to the store's writer. Each write is waited for untimed, so every
// commit finds a free slot, as a frame at 60 fps does.
void CommitDirty(benchmark::State& state, int count) {
    TempFolder dir;
    eng::KeyValueStore store;
    if (!OpenIn(dir, store, state)) return;
    const auto keys = Keys();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!store.Flush()) state.SkipWithError("commit failed");
        ++frame;
        for (int k = 0; k < count; ++k) store.SetInt(keys[k], frame);
        state.ResumeTiming();
        store.Commit();
    }
    if (!store.Flush() || store.DirtyCount() != 0) state.SkipWithError("commit failed");
}
void BM_CommitDirtyFrame(benchmark::State& state) { CommitDirty(state, kKeys); }
BENCHMARK(BM_CommitDirtyFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
// The heavy frame's share: about ten counters change a frame.
void BM_CommitTenDirty(benchmark::State& state) { CommitDirty(state, 10); }
BENCHMARK(BM_CommitTenDirty)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The write itself, now the writer's: 1,000 dirty keys committed and waited for.
void BM_FlushDirtyFrame(benchmark::State& state) {
    TempFolder dir;
    eng::KeyValueStore store;
    if (!OpenIn(dir, store, state)) return;
    const auto keys = Keys();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++frame;
        for (const auto& k : keys) store.SetInt(k, frame);
        state.ResumeTiming();
        if (!store.Flush()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_FlushDirtyFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The usual frame: nothing changed, so Commit must cost next to nothing.
void BM_CommitNothingDirty(benchmark::State& state) {
    TempFolder dir;
    eng::KeyValueStore store;
    if (!OpenIn(dir, store, state)) return;
    for (const auto& k : Keys()) store.SetInt(k, 1);
    store.Commit();
    for (auto _ : state) store.Commit();
}
BENCHMARK(BM_CommitNothingDirty);

// The frame's worst case: 20,000 frames that each change one counter, each
// commit timed alone (about 25 s). The writes and the WAL's checkpoints run
// on the store's threads, so the tail stays far under a frame.
void CommitTail() {
    TempFolder dir;
    eng::KeyValueStore store;
    if (dir.Path().empty() || !store.Open(dir.Path() / "prefs.db")) {
        std::printf("commit p99.9: cannot open a store in the temp folder\n");
        return;
    }
    constexpr int kFrames = 20'000;
    std::vector<double> us;
    us.reserve(kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        store.SetInt("counter", frame);
        const auto t0 = std::chrono::steady_clock::now();
        store.Commit();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        // The rest of the frame, shortened (a real one leaves 16 ms): the
        // worker's checkpoints run in the gaps between commits, as in the game.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::sort(us.begin(), us.end());
    std::printf("commit p50: %.1f us\n", us[us.size() / 2]);
    std::printf("commit max: %.1f us\n", us.back());
    std::printf("commit p99.9: %.1f us\n", us[us.size() * 999 / 1000]);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CommitTail();
    return 0;
}
