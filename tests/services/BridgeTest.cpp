// The bridge itself: rating, the persistent single instance, consent, the
// social service's hide callback and the analytics hook of saved state.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "foundation/save/AnalyticsSink.h"
#include "foundation/save/GameData.h"
#include "services/AdConsent.h"
#include "services/KZFB.h"
#include "services/KZSO.h"
#include "tests/support/BridgeFixture.h"

using test::BridgeTest;
using test::Probe;

namespace {

// Swaps in a platform that records opened addresses for the length of a scope. The destructor
// takes it out again even when an assertion leaves the test early, so no pointer to the dead
// member stays installed.
struct PlatformScope {
    PlatformScope() { eng::Platform::Use(&platform); }
    ~PlatformScope() { eng::Platform::Use(nullptr); }
    eng::RecordingPlatform platform;
};

TEST(Bridge, RateGameOpensTheStorePageAndRecordsTheRatingEvenWhenOpeningFails) {
    for (bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        PlatformScope p;
        p.platform.openSucceeds = opens;
        test::BridgeLaunch launch;
        eng::LogCapture log;
        // The first round leaves Rated at 1, so this zero also shows that a new launch begins with
        // fresh saved state.
        ASSERT_EQ(GameData::Rated, 0);
        launch.bridge().RateGame();
        EXPECT_EQ(p.platform.openedUrls, std::vector<std::string>{services::ServiceSettings{}.storeUrl});
        EXPECT_EQ(GameData::Rated, 1);
        EXPECT_TRUE(log.Contains("Rate Game"));
        EXPECT_EQ(log.Contains("store page could not be opened"), !opens);
    }
}

// The first bridge is given things a newcomer would lack, a fetched energy of 30 and a loaded
// video, so losing either would reveal that it had been replaced.
TEST_F(BridgeTest, SecondBridgeDestroysItselfWithItsChildrenAndTheFirstKeepsItsState) {
    fakes.analytics.CompleteCheckOnWorker(services::DependencyStatus::Available);
    fakes.remote.CompleteFetchOnWorker({{"game_max_energy", "30"}});
    hw.Step();
    fakes.ads.rewarded.loaded = true;
    KZBridge* first = &bridge();

    hw.world().RegisterScene("GameMenu", [] { services::BuildServiceBridge(); });
    hw.world().LoadScene("GameMenu");
    // The new scene builds a second bridge. The frames let it notice the first and take itself and
    // its children away.
    hw.Step(3);

    EXPECT_EQ(KZBridge::instance.Get(), first);
    EXPECT_EQ(eng::FindObjectsOfType<KZBridge>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<KZAD>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<KZFA>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<KZSO>().size(), 1u);
    // One start makes three calls: Initialize, SetMediationConsent and InitializeMediation. A
    // second start would raise the count.
    EXPECT_EQ(fakes.ads.calls.size(), 3u) << "the copy never started its services";
    EXPECT_EQ(bridge().GetMaxEnergy(), 30);
    Probe done;
    EXPECT_TRUE(bridge().ShowRewarded(done.event)) << "the loaded video survived the scene change";
}

TEST_F(BridgeTest, InterstitialWithRemoteDefaultsCompletesInTheSameCall) {
    // The advert is loaded and 60 s have passed, so what refuses it is the remote default for
    // interstitials.
    fakes.ads.lastInterstitial()->loaded = true;
    hw.StepSeconds(60);
    Probe done;
    bridge().ShowInterstitial(done.event);
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(fakes.ads.lastInterstitial()->shows, 0);
    bridge().ShowInterstitial();  // no completion given: nothing to raise, nothing breaks
}

TEST(Bridge, ConsentReachesTheAdvertAdapterAsSaved) {
    struct Case {
        const char* name;
        int saved;  // -1: never answered
        bool passed;
    };
    const Case cases[] = {{"never asked", -1, false}, {"said no", 0, false}, {"said yes", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::HeadlessWorld hw;
        test::FakeServices fakes;
        // Recorded before the scene is built, because the bridge passes the saved answer on as it
        // starts. For -1 nothing is written, and a missing answer must arrive as false.
        if (c.saved >= 0) services::AdConsent::Record(c.saved == 1);
        hw.BuildScene("boot", [] { services::BuildServiceBridge(); });
        hw.Step();
        ASSERT_TRUE(fakes.ads.consent.has_value());
        EXPECT_EQ(*fakes.ads.consent, c.passed);
        // Order counts as well as content: consent has to stand between the two initialisations,
        // so that mediation starts with it known.
        EXPECT_EQ(fakes.ads.calls,
                  (std::vector<std::string>{"Initialize", "SetMediationConsent", "InitializeMediation"}));
        EXPECT_EQ(fakes.ads.appId, services::ServiceSettings{}.adAppId);
    }
}

TEST_F(BridgeTest, SocialServiceStartsWithTheSettingsAppId) {
    EXPECT_EQ(fakes.social.inits, 1);
    EXPECT_EQ(fakes.social.appId, services::ServiceSettings{}.socialAppId);
    EXPECT_EQ(fakes.social.activations, 1) << "the init callback reports the activation";
}

// Hiding remembers the current scale and sets 0. With 0.5 and two hides, the second finds 0
// already in force; if it were remembered too, showing the window would leave the game stopped
// instead of returning to 0.5.
TEST_F(BridgeTest, HidingRestoresTheTimeScaleTheGameHad) {
    struct Case {
        float before;
        int hides;  // the window may report hidden and minimised in a row
    };
    for (Case c : {Case{1.0f, 1}, Case{0.0f, 1}, Case{0.5f, 2}}) {
        SCOPED_TRACE(c.before);
        hw.world().SetTimeScale(c.before);
        for (int i = 0; i < c.hides; ++i) fakes.social.Hide(false);
        EXPECT_EQ(eng::Time::timeScale(), 0.0f);
        hw.Step(3);
        fakes.social.Hide(true);
        EXPECT_EQ(eng::Time::timeScale(), c.before) << "a paused run stays paused";
        fakes.social.Hide(true);  // a stray show changes nothing
        EXPECT_EQ(eng::Time::timeScale(), c.before);
    }
}

TEST_F(BridgeTest, SavedStateEventsAndNamedEventsReachAnalytics) {
    bridge().LogCustomEvent("open_freechest");
    SendAnalyticsEvent("player_reach_level_3");
    EXPECT_EQ(fakes.analytics.events(), (std::vector<std::string>{"open_freechest", "player_reach_level_3"}));

    // With the bridge gone the hook falls back to the log and never dangles.
    eng::Destroy(bridge().gameObject());
    // The bridge needs this frame to be gone. The next event must then leave the fake's list at
    // the two entries it had.
    hw.Step();
    SendAnalyticsEvent("player_reach_level_4");
    EXPECT_EQ(fakes.analytics.events().size(), 2u);
}

}  // namespace
