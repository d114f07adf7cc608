#pragma once
// The headless test world: a fresh engine world with fixed 1/60 s frames, a
// seeded random source, a temporary data folder with its own store, and a fake
// wall clock. Later layers add their helpers here.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/store/Clock.h"
#include "engine/store/KeyValueStore.h"

namespace test {

class HeadlessWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit HeadlessWorld(uint64_t seed = 1);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    eng::World& world() { return *world_; }
    eng::FakeClock& clock() { return clock_; }
    eng::KeyValueStore& store() { return store_; }
    const std::filesystem::path& dataDir() const { return dir_; }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of real time went by.
    void StepSeconds(double seconds);
    // Steps until pred holds; false when maxFrames ran out first.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 6000);

    // Registers a scene and makes it the active one now.
    void BuildScene(const std::string& name, std::function<void()> builder);

    // Closes and reopens the store on the same file, as a restart would.
    void RestartStore();

private:
    std::filesystem::path dir_;
    eng::FakeClock clock_;
    eng::KeyValueStore store_;
    std::unique_ptr<eng::World> world_;
};

// A unique empty folder under the system's temporary directory, removed with it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace test
