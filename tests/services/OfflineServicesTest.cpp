// The desktop game's own services: the house adverts with their overlay, the
// analytics file, the remote-configuration file, and the flags.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/store/Json.h"
#include "services/AdConsent.h"
#include "services/KZAD.h"
#include "services/KZBridge.h"
#include "services/KZFA.h"
#include "services/ServiceBridge.h"
#include "services/offline/AdOverlay.h"
#include "services/offline/OfflineServices.h"
#include "tests/support/BridgeFixture.h"
#include "tests/support/UiHelpers.h"

using test::Probe;

namespace {

// A file that cannot be opened gives an empty list, so a caller that expects a certain number of
// lines fails on the count.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The game's launch with the offline services, ads in the given mode.
struct OfflineLaunch {
    // The settings come in by value, so the mode can be written into them without touching the
    // caller's copy. The services must exist before the scene is built, since the bridge works
    // through them. No frame is stepped here, which leaves tests room to change saved state before
    // the bridge starts.
    explicit OfflineLaunch(services::AdsMode mode, services::ServiceSettings s = {}) {
        s.adsMode = mode;
        offline = std::make_unique<services::OfflineServices>(s, /*headless=*/true);
        hw.BuildScene("boot", [] { services::BuildServiceBridge(); });
    }
    ~OfflineLaunch() { offline.reset(); }  // before the world

    // Steps until the video has loaded (the load delay is real time).
    bool WaitForVideo() {
        return hw.StepUntil([] {
            KZAD* ad = KZBridge::instance->GetComponentInChildren<KZAD>();
            // The video object may not exist in the first frames, hence the null check before
            // asking whether it has loaded. After 120 frames without success the wait gives up and
            // returns false.
            return ad->rewardBasedVideo && ad->rewardBasedVideo->IsLoaded();
        }, 120);
    }
    KZBridge& bridge() { return *KZBridge::instance.Get(); }

    // Declared ahead of offline, so the world is there when the services are built.
    test::HeadlessWorld hw;
    std::unique_ptr<services::OfflineServices> offline;
};

TEST(OfflineAds, InstantModeRewardsOnTheNextFramesDeterministically) {
    OfflineLaunch launch(services::AdsMode::Instant);
    ASSERT_TRUE(launch.WaitForVideo());
    Probe done, failed;
    ASSERT_TRUE(launch.bridge().ShowRewarded(done.event, failed.event));
    launch.hw.Step();  // the advert closes with the reward
    // The reward is known by now but not yet delivered, which pins down the two stages: one frame
    // closes the advert, the next raises the completion.
    EXPECT_EQ(*done, 0);
    launch.hw.Step();  // the fixed step hands it to the game
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(*failed, 0);
    EXPECT_TRUE(launch.WaitForVideo()) << "the next video was asked for";
}

TEST(OfflineAds, DeclineModeClosesWithoutTheReward) {
    OfflineLaunch launch(services::AdsMode::Decline);
    ASSERT_TRUE(launch.WaitForVideo());
    Probe done, failed;
    ASSERT_TRUE(launch.bridge().ShowRewarded(done.event, failed.event));
    launch.hw.Step(3);
    EXPECT_EQ(*done, 0);
    // A declined video still counts as shown, so ShowRewarded returned true and the refusal
    // arrives through the failure event.
    EXPECT_EQ(*failed, 1);
}

TEST(OfflineAds, NoneModeNeverLoadsAndKeepsAsking) {
    OfflineLaunch launch(services::AdsMode::None);
    // Here the wait is expected to use up its full 120 frames.
    EXPECT_FALSE(launch.WaitForVideo());
    Probe done;
    EXPECT_FALSE(launch.bridge().ShowRewarded(done.event));
    launch.hw.StepSeconds(10);
    EXPECT_EQ(*done, 0);
}

TEST(OfflineAds, NeverPersonalisedButTheConsentFlagArrives) {
    OfflineLaunch launch(services::AdsMode::Instant);
    // The launch has built the scene without stepping it, so an answer recorded now is still in
    // time for the bridge's start.
    services::AdConsent::Record(true);
    launch.hw.Step();  // the bridge starts
    EXPECT_TRUE(launch.offline->ads().consentPassed());
}

// Runs the advert overlay with a 1280 by 720 UI and a software renderer, so that both widgets and
// pixels can be checked. The members depend on each other in declaration order: the UI uses the
// launch's world, and the renderer uses that world and draws the UI.
class OverlayTest : public ::testing::Test {
protected:
    OverlayTest() : launch(services::AdsMode::Overlay), ui(launch.hw, {1280, 720}) {
        renderer = std::make_unique<eng::Renderer>(launch.hw.world(),
                                                   eng::RenderSettings{eng::RenderMode::Software, 1280, 720});
        renderer->SetUiPass([this](eng::UiCanvas& canvas) { ui.ui().Draw(canvas); });
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // wait is reported and each test goes on to its own check.
        EXPECT_TRUE(launch.WaitForVideo());
    }
    // The renderer goes first because its UI pass refers to this fixture and its harness.
    ~OverlayTest() override { renderer.reset(); }

    OfflineLaunch launch;
    test::UiHarness ui;
    std::unique_ptr<eng::Renderer> renderer;
};

TEST_F(OverlayTest, CoversTheScreenAndCountsDownOnRealTime) {
    Probe done, failed;
    ASSERT_TRUE(launch.bridge().ShowRewarded(done.event, failed.event));
    launch.hw.Step();
    EXPECT_TRUE(launch.offline->ads().overlayShowing());
    EXPECT_EQ(ui.Text("AdvertOverlay/Title"), "ADVERTISEMENT");
    EXPECT_EQ(ui.Text("AdvertOverlay/Countdown"), "Reward in 5 s");

    const auto shot = std::filesystem::temp_directory_path() / "advert.png";
    ASSERT_TRUE(renderer->SaveScreenshot(shot.string()));
    // A bare existence check would accept an empty file; the size makes sure that an image was
    // written.
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    eng::Image px;
    ASSERT_TRUE(renderer->ReadPixels(px));
    const eng::Color corner = px.At(5, 5);  // the backdrop, not the game's clear colour
    // The tolerance of 0.03 is about 8 steps of 255. Red 0x0B is about 0.043 and blue 0x22 about
    // 0.133, so the two channels stay distinguishable.
    EXPECT_NEAR(corner.r, 0x0B / 255.0f, 0.03f);
    EXPECT_NEAR(corner.b, 0x22 / 255.0f, 0.03f);

    // The game is paused behind it; the countdown goes on.
    launch.hw.world().SetTimeScale(0);
    launch.hw.StepSeconds(2.2);
    // With time stopped, 2.2 s still leave about 2.8 of the 5, and the label rounds up to 3. The 3
    // s that follow pass the end, so the text changes to the earned state.
    EXPECT_EQ(ui.Text("AdvertOverlay/Countdown"), "Reward in 3 s");
    launch.hw.StepSeconds(3);
    EXPECT_EQ(ui.Text("AdvertOverlay/Countdown"), "Reward earned");
    EXPECT_TRUE(ui.Tap("AdvertOverlay/CloseButton"));
    launch.hw.Step();
    EXPECT_FALSE(launch.offline->ads().overlayShowing());
    // Closing the overlay does not raise the completion while the time scale is 0, so game code
    // never receives its reward during a pause.
    EXPECT_EQ(*done, 0) << "waits for time to run";
    launch.hw.world().SetTimeScale(1);
    launch.hw.Step();
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(*failed, 0);
}

TEST_F(OverlayTest, ClosingEarlyEarnsNothing) {
    Probe done, failed;
    ASSERT_TRUE(launch.bridge().ShowRewarded(done.event, failed.event));
    launch.hw.StepSeconds(1);
    // The close button already works after 1 s, well before the countdown ends, and using it then
    // gives up the reward.
    EXPECT_TRUE(ui.Tap("AdvertOverlay/CloseButton"));
    launch.hw.Step(2);
    EXPECT_EQ(*done, 0);
    EXPECT_EQ(*failed, 1);
}

TEST(OfflineAnalytics, OneJsonLinePerEventWithATimestamp) {
    // The world comes first because the analytics file is placed in its data folder.
    test::HeadlessWorld hw;
    services::OfflineAnalytics analytics;
    EXPECT_EQ(analytics.file(), hw.dataDir() / "analytics.jsonl");
    bool checked = false;
    analytics.CheckAndFixDependenciesAsync([&](services::DependencyStatus s) {
        checked = s == services::DependencyStatus::Available;
        analytics.LogAppOpen();  // from the worker, as the bridge does
    });
    // Waits for the worker to finish. Without it, checked could be read too early and app_open
    // could land after the events logged below.
    analytics.Drain();
    EXPECT_TRUE(checked);
    analytics.LogEvent("tap_playgame_1");
    // Quotes and a line break must be escaped on writing. A raw break would split this event in
    // two, giving four lines instead of three.
    analytics.LogEvent("name with \"quotes\"\n");

    const auto lines = Lines(analytics.file());
    ASSERT_EQ(lines.size(), 3u);
    const char* names[] = {"app_open", "tap_playgame_1", "name with \"quotes\"\n"};
    for (size_t i = 0; i < lines.size(); ++i) {
        auto j = eng::ParseJson(lines[i], "line");
        ASSERT_TRUE(j && j->is_object()) << lines[i];
        EXPECT_EQ((*j)["event"], names[i]);
        ASSERT_TRUE((*j)["time"].is_string());
        // The pattern adds up to 24: 10 for the date, 1 for T, 8 for the time, 4 for the
        // milliseconds and 1 for Z.
        EXPECT_EQ((*j)["time"].get<std::string>().size(), 24u) << "YYYY-MM-DDTHH:MM:SS.mmmZ";
    }
}

// Each row writes one kind of file, launches once and reads the outcome from the log, the listener
// and the energy value. Without usable values the energy stays at its default of 20. The absent
// texts matter too: a missing file must not be logged as an error, while a malformed one must be.
TEST(OfflineRemoteConfig, TheFileIsTheServer) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        bool ok;
        int maxEnergy;
        std::vector<const char*> lines, absent;
    };
    const Case cases[] = {
        {"values as numbers and text", R"({"game_max_energy": 25, "game_allow_inter": "1"})", true, 25,
         {"Fetch completed successfully!", "Call fetch done"}, {"Fetch encountered an error."}},
        // A first launch: normal, so no warnings.
        {"missing file", nullptr, false, 20, {"No remote values to fetch"},
         {"Fetch encountered an error.", "Fetch failed for unknown reason", "Fetch completed successfully!"}},
        {"not JSON", "{game_max_energy", false, 20,
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}, {"Fetch completed successfully!"}},
        {"not an object", "[1, 2]", false, 20,
         {"not a JSON object", "Fetch encountered an error."}, {"Fetch completed successfully!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        test::HeadlessWorld hw;
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the services are created.
        if (c.content) std::ofstream(hw.dataDir() / "remote_config.json") << c.content;
        services::OfflineServices offline({}, true);
        int done = 0;
        hw.BuildScene("boot", [] { services::BuildServiceBridge(); });
        // Added before the first frame is stepped. The services answer inline, so a listener added
        // later could miss the one call.
        KZBridge::instance->BridgeDoneFetchData.AddListener([&] { ++done; });
        // Headless, the services answer inline: no waiting, the same frames every run.
        hw.Step(10);
        EXPECT_EQ(done, c.ok ? 1 : 0);
        EXPECT_EQ(KZBridge::instance->GetMaxEnergy(), c.maxEnergy);
        for (const char* l : c.lines) EXPECT_TRUE(log.Contains(l)) << l;
        for (const char* l : c.absent) EXPECT_FALSE(log.Contains(l)) << l;
        const auto events = Lines(hw.dataDir() / "analytics.jsonl");
        // Exactly one event in every row: a failed fetch neither prevents the app_open entry nor
        // adds another.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_NE(events[0].find("app_open"), std::string::npos);
    }
}

TEST(OfflineRemoteConfig, TheFlagChoosesAnotherFile) {
    test::HeadlessWorld hw;
    const auto file = hw.dataDir() / "elsewhere.json";
    std::ofstream(file) << R"({"game_control_side": "1"})";
    services::ServiceSettings s;
    std::string error;
    ASSERT_TRUE(s.ApplyFlag("--remote-config", file.string(), error));
    services::OfflineServices offline(s, true);
    hw.BuildScene("boot", [] { services::BuildServiceBridge(); });
    EXPECT_TRUE(hw.StepUntil([&] {
        // Both workers are drained in each frame, so the wait depends on the frames the bridge
        // needs and not on thread timing. The value is written as text, and the bridge must hand
        // it out as the number 1.
        offline.analytics().Drain();
        offline.remoteConfig().Drain();
        return KZBridge::instance->LogControl() == 1;
    }, 600));
}

// Accepted modes apply to windowed and headless runs alike. A refused flag must leave the settings
// as they were, which shows in the two defaults: overlay with a window, instant without. Names are
// case-sensitive, so "Overlay" is refused although "overlay" is accepted.
TEST(ServiceSettings, Flags) {
    struct Case {
        const char* flag;
        const char* value;
        bool ok;
        services::AdsMode windowed, headless;
    };
    using M = services::AdsMode;
    const Case cases[] = {
        {"--ads", "overlay", true, M::Overlay, M::Overlay},
        {"--ads", "instant", true, M::Instant, M::Instant},
        {"--ads", "decline", true, M::Decline, M::Decline},
        {"--ads", "none", true, M::None, M::None},
        {"--ads", "Overlay", false, M::Overlay, M::Instant},
        {"--ads", "", false, M::Overlay, M::Instant},
        {"--remote-config", "", false, M::Overlay, M::Instant},
        {"--adverts", "none", false, M::Overlay, M::Instant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " " + c.value);
        services::ServiceSettings s;
        std::string error;
        EXPECT_EQ(s.ApplyFlag(c.flag, c.value, error), c.ok);
        // The message is filled exactly when the flag is refused, so a caller can rely on either
        // sign.
        EXPECT_EQ(error.empty(), c.ok);
        EXPECT_EQ(s.AdsModeFor(false), c.windowed);
        EXPECT_EQ(s.AdsModeFor(true), c.headless);
    }
    EXPECT_TRUE(services::ServiceSettings::IsServiceFlag("--ads"));
    EXPECT_TRUE(services::ServiceSettings::IsServiceFlag("--remote-config"));
    EXPECT_FALSE(services::ServiceSettings::IsServiceFlag("--headless"));
}

}  // namespace
