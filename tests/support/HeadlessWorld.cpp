/*
 * Gives a test a complete engine world and drives it by fixed frames. The constructor points the
 * clock, the data folder and the preferences at this object's own members before it creates the
 * world, and the destructor takes them away in reverse.
 */
#include "tests/support/HeadlessWorld.h"

#include <unistd.h>

#include <atomic>

#include "art/SortingLayers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"

namespace test {
namespace {
std::filesystem::path MakeTempDir() {
    // The process id separates parallel runs and the counter separates folders within one run, as
    // in 4120-0 and then 4120-1.
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("pulsewing-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    return base;
}
}  // namespace

TempDir::TempDir() : path_(MakeTempDir()) {}
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

HeadlessWorld::HeadlessWorld(uint64_t seed) : dir_(MakeTempDir()) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    eng::Random::InitState(seed);
    art::RegisterSortingLayers();  // the game's, as the app registers them
    clock_.Set(*eng::DateTime::FromParts(2026, 3, 14, 9, 30, 0));
    eng::Clock::Use(&clock_);
    eng::DataFolder::Set(dir_);
    store_.Open(dir_ / "prefs.db");
    eng::Prefs::Use(&store_);
    world_ = std::make_unique<eng::World>();
    // Commits the store at the end of a frame, so writes made between steps wait for the next one.
    world_->AddFrameEndHook([this] { store_.Commit(); });
}

HeadlessWorld::~HeadlessWorld() {
    // The world goes first, while the preferences and the clock its objects may use are still in
    // place.
    world_.reset();
    eng::Prefs::Use(nullptr);
    eng::Clock::Use(nullptr);
    store_.Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void HeadlessWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(kFrame);
}

void HeadlessWorld::StepSeconds(double seconds) {
    // Rounds to the nearest frame: 0.505 s is 30.3 frames and runs 30.
    int frames = static_cast<int>(seconds / kFrame + 0.5);
    Step(frames < 1 ? 1 : frames);
}

bool HeadlessWorld::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    // Catches a condition that the last frame made true.
    return pred();
}

void HeadlessWorld::BuildScene(const std::string& name, std::function<void()> builder) {
    world_->RegisterScene(name, std::move(builder));
    world_->ActivateSceneNow(name);
}

void HeadlessWorld::RestartStore() {
    store_.Close();
    store_.Open(dir_ / "prefs.db");
}

}  // namespace test
