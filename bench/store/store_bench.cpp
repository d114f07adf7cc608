// Per-frame costs of the preferences store: the hit counters' SetInt calls and
// the end-of-frame commit that follows them.
#include "engine/store/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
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

// End-of-frame commit of 1,000 dirty keys to a real file.
void BM_CommitDirtyFrame(benchmark::State& state) {
    TempFolder dir;
    eng::KeyValueStore store;
    if (dir.Path().empty() || !store.Open(dir.Path() / "prefs.db")) {
        state.SkipWithError("cannot open a store in the temp folder");
        return;
    }
    const auto keys = Keys();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++frame;
        for (const auto& k : keys) store.SetInt(k, frame);
        state.ResumeTiming();
        store.Commit();
    }
    if (store.DirtyCount() != 0) state.SkipWithError("commit failed");
}
BENCHMARK(BM_CommitDirtyFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The usual frame: nothing changed, so Commit must cost next to nothing.
void BM_CommitNothingDirty(benchmark::State& state) {
    TempFolder dir;
    eng::KeyValueStore store;
    if (dir.Path().empty() || !store.Open(dir.Path() / "prefs.db")) {
        state.SkipWithError("cannot open a store in the temp folder");
        return;
    }
    for (const auto& k : Keys()) store.SetInt(k, 1);
    store.Commit();
    for (auto _ : state) store.Commit();
}
BENCHMARK(BM_CommitNothingDirty);

}  // namespace

BENCHMARK_MAIN();
