// The game binary: flags, the world, the store, and the frame loop.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/DemoScene.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/store/DataFolder.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = app::ParseOptions(args, error);
    if (!opts) {
        std::fprintf(stderr, "pulsewing: %s\n%s", error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (opts->help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    eng::LogLevel level = eng::LogLevel::Info;
    eng::Log::ParseLevel(opts->logLevel, level);
    eng::Log::SetLevel(level);

    if (opts->seed) eng::Random::InitState(*opts->seed);
    if (!eng::DataFolder::Set(opts->dataDir.empty() ? eng::DefaultDataFolder() : std::filesystem::path(opts->dataDir))) {
        eng::Log::Error("cannot use the data folder; saved data stays in memory this run");
    }
    eng::KeyValueStore store;
    if (!store.Open(eng::DataFolder::PathOf("prefs.db"))) store.OpenInMemory();
    eng::Prefs::Use(&store);

    eng::World world;
    world.AddFrameEndHook([&store] { store.Commit(); });
    app::RegisterDemoScene();

    std::string first = opts->scene.empty() ? "demo" : opts->scene;
    if (!world.ActivateSceneNow(first)) {
        std::fprintf(stderr, "pulsewing: unknown scene '%s'\n", first.c_str());
        return 2;
    }

    using clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration<double>(1.0 / world.targetFrameRate);
    auto last = clock::now();
    for (long n = 0; opts->frames < 0 || n < opts->frames; ++n) {
        if (world.quitRequested()) break;
        if (opts->headless) {
            world.Step(1.0 / 60.0);
            continue;
        }
        auto next = last + std::chrono::duration_cast<clock::duration>(frameTime);
        std::this_thread::sleep_until(next);
        auto now = clock::now();
        world.Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    world.Quit();
    store.Close();
    eng::Prefs::Use(nullptr);
    return 0;
}
