// Analytics start-up and the remote values: the dependency check and the
// fetch finish on worker threads; the values are applied on the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "tests/support/BridgeFixture.h"

using services::DependencyStatus;
using services::LastFetchStatus;
using test::Probe;

namespace {

// Finishes the dependency check and then starts listening, but leaves the fetch open, so each test
// decides what the fetch returns and when. The listener writes to members of the fixture.
class RemoteConfigTest : public test::BridgeTest {
protected:
    RemoteConfigTest() {
        fakes.analytics.CompleteCheckOnWorker(DependencyStatus::Available);
        bridge().BridgeDoneFetchData.AddListener([this] {
            ++doneEvents;
            doneThread = std::this_thread::get_id();
        });
    }
    int doneEvents = 0;
    // A default-constructed id stands for no thread, so comparing it with the main thread's id
    // fails if the event never ran.
    std::thread::id doneThread;
};

TEST_F(RemoteConfigTest, StartLogsAppOpenAndFetchesWithZeroCacheAge) {
    EXPECT_EQ(fakes.analytics.events(), std::vector<std::string>{"<app_open>"});
    // The test itself steps no frame: the finished dependency check is enough to start the fetch.
    EXPECT_EQ(fakes.remote.fetches, 1);
    EXPECT_EQ(fakes.remote.cacheAge, 0.0);
}

TEST_F(RemoteConfigTest, OnlyAllowInterChangesOnlyThatAndRaisesOnceOnTheMainThreadNextFrame) {
    eng::LogCapture log;
    fakes.remote.CompleteFetchOnWorker({{"game_allow_inter", "1"}});
    // Both lines are logged as soon as the worker finishes, before a frame runs. The log can
    // therefore say the fetch is done while the settings still hold their old values.
    EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains("Call fetch done"));
    EXPECT_EQ(fa().AllowInter, 0) << "applied before the frame";
    EXPECT_EQ(doneEvents, 0);

    hw.Step();
    EXPECT_EQ(fa().AllowInter, 1);
    EXPECT_EQ(fa().RateType, 0);
    EXPECT_EQ(fa().ControlSide, 0);
    EXPECT_EQ(fa().MaxEnergy, 20);
    EXPECT_FLOAT_EQ(KZAD::TimeShowAds, 45.0f) << "a missing value must not read as 0";
    EXPECT_EQ(doneEvents, 1);
    EXPECT_EQ(doneThread, std::this_thread::get_id());
    // Reading the fetched values has to happen on the main thread too, not just raising the event.
    for (auto id : fakes.remote.readThreads()) EXPECT_EQ(id, std::this_thread::get_id());

    // A fetch result is consumed once: 120 more frames must neither raise the event nor activate
    // the values again.
    hw.Step(120);
    EXPECT_EQ(doneEvents, 1);
    EXPECT_EQ(fakes.remote.activations, 1);
    EXPECT_EQ(bridge().GetRateType(), 0);
    EXPECT_EQ(bridge().LogControl(), 0);
    EXPECT_EQ(bridge().GetMaxEnergy(), 20);
}

// Each row sends a single key to a launch of its own, so the other four columns must show the
// defaults 0, 0, 0, 20 and 45.
TEST(RemoteConfig, EachValueParsedOrKept) {
    struct Case {
        const char* key;
        const char* text;
        int rateType, allowInter, controlSide, maxEnergy;
        float timeShowAds;
    };
    // The whole text has to be an integer: "3.5" keeps 20 instead of being cut to 3. Spaces around
    // a number are accepted, so " 1 " gives 1. Empty text counts as no value and keeps the
    // default.
    const Case cases[] = {
        {"game_max_energy", "abc", 0, 0, 0, 20, 45},
        {"game_max_energy", "30", 0, 0, 0, 30, 45},
        {"game_max_energy", "3.5", 0, 0, 0, 20, 45},
        {"game_max_energy", "99999999999", 0, 0, 0, 20, 45},  // beyond 32 bits
        {"game_rate_type", " 1 ", 1, 0, 0, 20, 45},
        {"game_rate_type", "2", 2, 0, 0, 20, 45},  // "0, else": the rate-with-reward panel
        {"game_control_side", "-1", 0, 0, -1, 20, 45},  // right-handed
        {"game_control_side", "1", 0, 0, 1, 20, 45},
        {"game_control_side", "", 0, 0, 0, 20, 45},
        {"game_time_show_ad", "30", 0, 0, 0, 20, 30},
        {"game_time_show_ad", "soon", 0, 0, 0, 20, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        // The launch has to be new for each row, since TimeShowAds is reached through KZAD and not
        // through an object made here. The "soon" row expects 45 although the row before it
        // applied 30.
        test::BridgeLaunch launch;
        launch.fakes.analytics.CompleteCheckOnWorker(DependencyStatus::Available);
        int done = 0;
        launch.bridge().BridgeDoneFetchData.AddListener([&] { ++done; });
        launch.fakes.remote.CompleteFetchOnWorker({{c.key, c.text}});
        launch.hw.Step();
        KZFA& fa = launch.fa();
        EXPECT_EQ(fa.RateType, c.rateType);
        EXPECT_EQ(fa.AllowInter, c.allowInter);
        EXPECT_EQ(fa.ControlSide, c.controlSide);
        EXPECT_EQ(fa.MaxEnergy, c.maxEnergy);
        EXPECT_FLOAT_EQ(KZAD::TimeShowAds, c.timeShowAds);
        EXPECT_EQ(done, 1) << "a bad value never stops the event";
    }
}

// A failed fetch leaves the settings alone, raises no event and activates nothing. Both log lines
// of a row must appear: the first tells how the task ended, the second why.
TEST(RemoteConfig, FailedFetchKeepsTheDefaultsAllLaunchWithItsLogLines) {
    struct Case {
        const char* name;
        LastFetchStatus status;
        services::FetchTask task;
        services::FetchFailureReason reason;
        std::vector<std::string> lines;
    };
    // The first two rows differ just in the reason, and with it in their second line. The canceled
    // row has the status Pending, which is where "still pending" comes from.
    const Case cases[] = {
        {"error", LastFetchStatus::Failure, {false, true, false}, services::FetchFailureReason::Error,
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"throttled", LastFetchStatus::Failure, {false, true, false}, services::FetchFailureReason::Throttled,
         {"Fetch encountered an error.", "Fetch throttled until 2026-03-14 10:00:00"}},
        {"canceled", LastFetchStatus::Pending, {true, false, false}, services::FetchFailureReason::Invalid,
         {"Fetch canceled.", "Latest Fetch call still pending."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing starts before the launch, so that lines logged during start-up are caught as
        // well.
        eng::LogCapture log;
        test::BridgeLaunch launch;
        launch.fakes.analytics.CompleteCheckOnWorker(DependencyStatus::Available);
        int done = 0;
        launch.bridge().BridgeDoneFetchData.AddListener([&] { ++done; });
        EXPECT_TRUE(log.Contains("Fetching data..."));
        // The failed fetch still carries values that differ from the defaults, so applying them by
        // mistake would show up as 1 and 30 in the checks below.
        launch.fakes.remote.CompleteFetchOnWorker({{"game_allow_inter", "1"}, {"game_max_energy", "30"}}, c.status,
                                                  c.task, c.reason);
        for (const auto& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_FALSE(log.Contains("Call fetch done"));
        // Thirty seconds of frames leave time for a delayed retry or a late apply to show itself.
        launch.hw.StepSeconds(30);
        EXPECT_EQ(launch.fa().AllowInter, 0);
        EXPECT_EQ(launch.bridge().GetMaxEnergy(), 20);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(launch.fakes.remote.fetches, 1) << "nothing retries";
        EXPECT_EQ(launch.fakes.remote.activations, 0);
    }
}

TEST(RemoteConfig, UnavailableDependenciesLogTheStatusAndFetchNothing) {
    eng::LogCapture log;
    test::BridgeLaunch launch;
    launch.fakes.analytics.CompleteCheckOnWorker(DependencyStatus::UnavailableMissing);
    // The frames give a fetch every chance to start. Without the dependencies neither the fetch
    // nor the app-open event may happen, and the status stays readable afterwards.
    launch.hw.Step(10);
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
    EXPECT_EQ(launch.fakes.remote.fetches, 0);
    EXPECT_TRUE(launch.fakes.analytics.events().empty());
    EXPECT_EQ(launch.fa().dependencyStatus(), DependencyStatus::UnavailableMissing);
}

// The next launch starts from what the last one applied, so the menu's energy
// cap does not fall back to 20 and jump again when the fetch lands.
TEST(RemoteConfig, AppliedValuesAreTheNextLaunchsStartingValues) {
    test::BridgeLaunch launch;
    EXPECT_EQ(launch.bridge().GetMaxEnergy(), 20) << "first launch: the defaults";
    launch.fakes.analytics.CompleteCheckOnWorker(DependencyStatus::Available);
    launch.fakes.remote.CompleteFetchOnWorker(
        {{"game_max_energy", "30"}, {"game_allow_inter", "1"}, {"game_rate_type", "1"}, {"game_control_side", "1"}});
    launch.hw.Step();
    // Stops the test here on failure, because everything after the restart is compared with this
    // 30.
    ASSERT_EQ(launch.bridge().GetMaxEnergy(), 30);

    // Quit and launch again: a new bridge over the same store, no fetch yet.
    eng::Destroy(launch.bridge().gameObject());
    launch.hw.Step();
    launch.hw.RestartStore();
    launch.Boot();
    // Read before the second launch's dependency check finishes, so 30 can't come from a fetch. It
    // has to be the saved value.
    EXPECT_EQ(launch.bridge().GetMaxEnergy(), 30);
    EXPECT_EQ(launch.fa().AllowInter, 1);
    EXPECT_EQ(launch.bridge().GetRateType(), 1);
    EXPECT_EQ(launch.bridge().LogControl(), 1);

    // A fetch without the cap keeps it; a failed one changes nothing either.
    launch.fakes.analytics.CompleteCheckOnWorker(DependencyStatus::Available);
    // Sends 0 where 1 was saved: a fetched value replaces the saved one even when it equals the
    // first-launch default, while the cap this fetch leaves out stays at 30.
    launch.fakes.remote.CompleteFetchOnWorker({{"game_allow_inter", "0"}});
    launch.hw.Step();
    EXPECT_EQ(launch.bridge().GetMaxEnergy(), 30);
    EXPECT_EQ(launch.fa().AllowInter, 0);
}

}  // namespace
