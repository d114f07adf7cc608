// The game binary: flags, the world, the store, the window (or the headless
// off-screen surface), sound, input and UI, and the frame loop.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/DemoScene.h"
#include "app/Options.h"
#include "app/SavedDump.h"
#include "art/ArtBook.h"
#include "art/SortingLayers.h"
#include "autoplay/AutoPlayer.h"
#include "art/sfx/Sfx.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/store/DataFolder.h"
#include "engine/store/GameClock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "scenes/Scenes.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/showcase/Showcase.h"
#include "services/AppVisibility.h"
#include "services/offline/OfflineServices.h"

namespace {
// Hands window events to the input layer; a close request quits.
void PumpEvents(eng::Renderer& renderer, eng::Input& input) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) eng::Application::Quit();
        if (ev.type == SDL_WINDOWEVENT && (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                           ev.window.event == SDL_WINDOWEVENT_RESIZED)) {
            renderer.RefreshSize();
            input.SetScreenSize(renderer.width(), renderer.height());
        }
        if (ev.type == SDL_WINDOWEVENT) {
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED: services::AppVisibility::SetHidden(true); break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED: services::AppVisibility::SetHidden(false); break;
                default: break;
            }
        }
        input.HandleSdlEvent(ev);
    }
}
}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();  // for the start-up line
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
    // The one wall clock of the session, before anything reads it; it outlives the store.
    eng::GameClock gameClock(opts->tools.clock);
    eng::Clock::Use(&gameClock);
    if (opts->tools.clock.start)  // the system's time would make same-seed logs differ
        eng::Log::Debug("clock: " + eng::FormatDateTime(eng::Clock::Now()) + ", runs with the frames");
    if (!eng::DataFolder::Set(opts->dataDir.empty() ? eng::DefaultDataFolder() : std::filesystem::path(opts->dataDir))) {
        eng::Log::Error("cannot use the data folder; saved data stays in memory this run");
    }
    eng::KeyValueStore store;
    // On failure it keeps working in memory and logs why; the exit status tells.
    store.Open(eng::DataFolder::PathOf("prefs.db"));
    eng::Prefs::Use(&store);

    int status = 0;
    bool leftAudioOpen = false;
    std::chrono::steady_clock::time_point loopEnded{};  // for the quit line
    {
        eng::World world;
        world.AddFrameEndHook([&store] { store.Commit(); });
        world.AddFrameEndHook([&] { gameClock.FrameEnded(world.frameCount(), world.unscaledTime()); });
        art::RegisterArtBook();
        art::RegisterSortingLayers();

        // Headless draws only when a screenshot is wanted, into an off-screen surface.
        eng::RenderSettings rs;
        rs.width = opts->windowWidth;
        rs.height = opts->windowHeight;
        rs.mode = !opts->headless ? eng::RenderMode::Window
                  : opts->screenshot.empty() ? eng::RenderMode::Null
                                             : eng::RenderMode::Software;
        eng::Renderer renderer(world, rs);
        eng::Audio::Open(opts->headless ? eng::AudioMode::Null : eng::AudioMode::Device);
        // Synthesised on a worker, so the first frame does not wait; each sound
        // starts once its clip is made (the menu's first).
        if (!eng::Audio::usingNull()) eng::AudioClips::SynthesizeInBackground({art::sfx::kMenuMusic, "Click"});

        eng::Physics2D physics(world);
        eng::Input input(world);
        input.SetScreenSize(renderer.width(), renderer.height());
        eng::Ui ui(world);
        ui.AttachInput(input);

        // The platform services the bridge in the boot scene finds.
        services::OfflineServices offline(opts->services, opts->headless);

        app::RegisterDemoScene();
        scenes::RegisterShowcaseScene();
        scenes::RegisterAll(world);

        // One built-in player for the whole session. It joins the first scene
        // after that scene's objects (a run: after its last section), so each
        // frame it reads what they did, as it always has.
        bool playerMade = !opts->run.autoplay && opts->tools.tapScript.empty();
        auto startPlayer = [&] {
            if (playerMade) return;
            playerMade = true;
            if (!opts->tools.tapScript.empty()) autoplay::Start({autoplay::MakeScriptTask(opts->tools.script)});
            else autoplay::Start(autoplay::DefaultTasks());
        };
        scenes::AddGamePlayHook([&](scenes::GamePlayBuild&) { startPlayer(); });
        // --screenshot-after: the line seen (the first scene's build may log it),
        // then a count of frames (60 a second) to the shot.
        std::atomic<bool> lineSeen{false};
        int shotSink = -1;
        if (!opts->screenshotAfter.empty())
            shotSink = eng::Log::AddSink([&lineSeen, text = opts->screenshotAfter](eng::LogLevel, const std::string& line) {
                if (line.find(text) != std::string::npos) lineSeen = true;
            });
        std::string first = opts->scene.empty() ? scenes::kBoot : opts->scene;
        // A refused command line saves nothing: every check comes before the first write.
        const bool known = world.HasScene(first);
        if (known) {
            app::ApplyRunFlags(opts->run, opts->scene);
            store.Commit();
        }
        if (!known || !world.ActivateSceneNow(first)) {
            std::fprintf(stderr, "pulsewing: unknown scene '%s'\n", first.c_str());
            status = 2;
        } else {
            startPlayer();
            const bool windowed = renderer.mode() == eng::RenderMode::Window;
            using clock = std::chrono::steady_clock;
            // With vsync the present paces the loop; the shorter cap only guards against
            // drivers that report vsync and do not wait. Without vsync, 60 fps.
            const double fps = renderer.vsync() ? 90.0 : world.targetFrameRate;
            const auto frameTime = std::chrono::duration<double>(1.0 / fps);
            auto last = clock::now();
            long framesToShot = -1;
            for (long n = 0; opts->frames < 0 || n < opts->frames; ++n) {
                if (windowed) PumpEvents(renderer, input);
                if (world.quitRequested()) break;
                if (framesToShot < 0 && lineSeen) framesToShot = std::lround(opts->screenshotAfterSeconds * 60.0);
                if (framesToShot == 0) break;
                if (framesToShot > 0) --framesToShot;
                if (opts->headless) {
                    world.Step(1.0 / 60.0);
                    continue;
                }
                std::this_thread::sleep_until(last + std::chrono::duration_cast<clock::duration>(frameTime));
                auto now = clock::now();
                world.Step(std::chrono::duration<double>(now - last).count());
                last = now;
                if (n == 0 && windowed)  // bench/startup reads this
                    eng::Log::Debug("start: first frame presented after " +
                                    std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                       clock::now() - launched).count()) +
                                    " ms");
            }
            loopEnded = std::chrono::steady_clock::now();
            if (!opts->screenshotAfter.empty() && !lineSeen)
                eng::Log::Warning("render: no log line contained '" + opts->screenshotAfter + "'; the screenshot shows the last frame");
            if (!opts->screenshot.empty() && !renderer.SaveScreenshot(opts->screenshot)) status = 1;
        }
        if (shotSink >= 0) eng::Log::RemoveSink(shotSink);
        world.Quit();
        scenes::ClearGamePlayHooks();  // they hold this scope's player maker
        eng::AudioClips::StopBackground();
        leftAudioOpen = eng::Audio::CloseAtExit();  // quits at once, not after the device's drain
    }
    if (!opts->tools.dumpSaved.empty()) {
        store.Flush();  // the dump shows what the folder holds
        if (!app::WriteSavedDump(store, eng::DataFolder::Get(), opts->tools.dumpSaved) && status == 0) status = 1;
    }
    // Progress that never reached the disk is a failed run.
    if (!store.Close() && status == 0) status = 1;
    eng::Prefs::Use(nullptr);
    eng::Clock::Use(nullptr);
    if (leftAudioOpen) SDL_QuitSubSystem(SDL_WasInit(0) & ~static_cast<Uint32>(SDL_INIT_AUDIO));
    else SDL_Quit();
    if (loopEnded != std::chrono::steady_clock::time_point{} && !opts->headless)  // bench/startup reads this
        eng::Log::Debug("quit: " +
                        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - loopEnded).count()) +
                        " ms from the frame loop's end");
    return status;
}
