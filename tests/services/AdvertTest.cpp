// Interstitials and rewarded videos through the bridge, against the fake
// advert service with its notifications on a worker thread.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/BridgeFixture.h"

using test::Probe;

namespace {

class AdvertTest : public test::BridgeTest {
protected:
    // Loading is set by hand on the newest request. Any later request adds another object, which
    // needs its own flag.
    void LoadInterstitial() { fakes.ads.lastInterstitial()->loaded = true; }
};

// The first four rows each break one condition of the last row, so every refusal has a single
// cause. A refusal completes inside the call, a shown advert when it closes, and both must end
// with a count of one.
TEST(Advert, InterstitialCompletesExactlyOnceOnEveryBranch) {
    struct Case {
        const char* name;
        int allowInter;
        int canShowAd;
        double secondsPlayed;
        bool loaded;
        bool shows;
    };
    const Case cases[] = {
        {"remote says no", 0, 1, 60, true, false},
        {"stored switch off", 1, 0, 60, true, false},
        {"interval not passed", 1, 1, 30, true, false},
        {"none loaded", 1, 1, 60, false, false},
        {"shown and closed", 1, 1, 60, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new launch per row starts game time again. Otherwise the 60 s rows would already have
        // carried the 30 s row past the interval.
        test::BridgeLaunch launch;
        auto& world = launch.hw;
        auto& fakes = launch.fakes;
        KZBridge* b = &launch.bridge();
        b->GetComponentInChildren<KZFA>()->AllowInter = c.allowInter;
        KZAD::CanShowAd = c.canShowAd;
        world.StepSeconds(c.secondsPlayed);
        fakes.ads.lastInterstitial()->loaded = c.loaded;
        // Taken before the call because showing an advert also asks for the next one. Index
        // requestsBefore - 1 therefore still names the advert this call could show, where
        // lastInterstitial() might name its successor.
        const size_t requestsBefore = fakes.ads.interstitials.size();

        Probe done;
        b->ShowInterstitial(done.event);
        test::FakeInterstitial* shown = fakes.ads.interstitials[requestsBefore - 1].get();
        EXPECT_EQ(shown->shows, c.shows ? 1 : 0);
        EXPECT_EQ(*done, c.shows ? 0 : 1);
        if (c.shows) {
            world.Step(30);
            EXPECT_EQ(*done, 0) << "raised before the advert closed";
            shown->CloseOnWorker();
            // The close arrives on a worker thread, and it takes a frame of the world to bring it
            // to the listener.
            world.Step();
        }
        // These extra frames give a wrong second raise time to turn up before the count is read.
        world.Step(120);
        EXPECT_EQ(*done, 1);
        // Not loaded means asked for again; shown means the next one asked for at once.
        const bool requested = (c.allowInter && c.canShowAd && c.secondsPlayed >= 45);
        // The switches and the interval are checked before the loaded state. At 60 s with nothing
        // loaded there is one more request, while at 30 s there is none even though an advert is
        // ready.
        EXPECT_EQ(fakes.ads.interstitials.size(), requestsBefore + (requested ? 1 : 0));
    }
}

// Time runs at half speed, so 80 s of stepping count as 40 and the call is refused. Another 12 s
// add 6, and at 46 the same call shows the advert.
TEST_F(AdvertTest, FirstInterstitialOnlyAfter45SecondsOfGameTime) {
    fa().AllowInter = 1;
    LoadInterstitial();
    hw.world().SetTimeScale(0.5f);  // game time, not real time, counts
    hw.StepSeconds(80);             // 40 s of game time
    ASSERT_LT(eng::Time::time(), 45.0f);
    Probe early;
    bridge().ShowInterstitial(early.event);
    EXPECT_EQ(fakes.ads.lastInterstitial()->shows, 0);
    EXPECT_EQ(*early, 1);

    hw.StepSeconds(12);  // 46 s of game time
    test::FakeInterstitial* loaded = fakes.ads.lastInterstitial();
    loaded->loaded = true;
    Probe later;
    bridge().ShowInterstitial(later.event);
    EXPECT_EQ(loaded->shows, 1);
    EXPECT_EQ(*later, 0);
}

TEST(Advert, FinishedVideoRestartsTheIntervalEarlyCloseRaisesFailureAndDoesNot) {
    for (bool earned : {true, false}) {
        SCOPED_TRACE(earned ? "earned" : "closed early");
        test::BridgeLaunch launch;
        auto& world = launch.hw;
        auto& fakes = launch.fakes;
        KZBridge* b = &launch.bridge();
        b->GetComponentInChildren<KZFA>()->AllowInter = 1;
        // 50 s puts the run past the first interval, so a refusal further down can only come from
        // the video.
        world.StepSeconds(50);

        fakes.ads.rewarded.loaded = true;
        Probe done, failed;
        ASSERT_TRUE(b->ShowRewarded(done.event, failed.event));
        fakes.ads.rewarded.FinishOnWorker(earned);
        world.Step();
        EXPECT_EQ(*done, earned ? 1 : 0);
        EXPECT_EQ(*failed, earned ? 0 : 1);

        world.StepSeconds(10);  // 10 s after the video, well inside 45
        fakes.ads.lastInterstitial()->loaded = true;
        test::FakeInterstitial* inter = fakes.ads.lastInterstitial();
        Probe closed;
        b->ShowInterstitial(closed.event);
        // After an earned reward just 10 s have counted, so the interstitial is refused. After an
        // early close the interval was left alone and the advert shows.
        EXPECT_EQ(inter->shows, earned ? 0 : 1);

        if (earned) {
            // The earlier 10 s and these 36 make 46, just over the interval measured from the
            // reward.
            world.StepSeconds(36);  // 46 s after the reward
            inter = fakes.ads.lastInterstitial();
            inter->loaded = true;
            b->ShowInterstitial(closed.event);
            EXPECT_EQ(inter->shows, 1);
        }
        world.Step(5);
        EXPECT_EQ(*done, earned ? 1 : 0);
        EXPECT_EQ(*failed, earned ? 0 : 1);
    }
}

TEST_F(AdvertTest, RewardedWithNothingLoadedReturnsFalseNeverRaisesAndAsksAgain) {
    const size_t requests = fakes.ads.rewarded.requests.size();
    ASSERT_EQ(requests, 1u) << "one video asked for at initialisation";
    Probe done, failed;
    EXPECT_FALSE(bridge().ShowRewarded(done.event, failed.event));
    // The refused call itself sends the new request, on top of the one made at initialisation.
    EXPECT_EQ(fakes.ads.rewarded.requests.size(), requests + 1);
    EXPECT_EQ(fakes.ads.rewarded.requests.back(), services::ServiceSettings{}.rewardedId);
    EXPECT_EQ(fakes.ads.rewarded.shows, 0);
    // A false return is the whole answer: the caller must handle it at once, since neither event
    // follows even after several seconds.
    hw.StepSeconds(5);
    EXPECT_EQ(*done, 0);
    EXPECT_EQ(*failed, 0);
}

TEST(Advert, RewardedBeforeTheServiceInitialisedReturnsFalse) {
    test::BridgeLaunch launch(/*initAds=*/false);
    // The fake is ready to play, so the refusal must rest on the adapter's own initialisation and
    // not on the service's loaded flag.
    launch.fakes.ads.rewarded.loaded = true;  // the service's state, not yet handed to us
    Probe done;
    EXPECT_FALSE(launch.bridge().ShowRewarded(done.event));
    EXPECT_EQ(launch.fakes.ads.rewarded.shows, 0);
    EXPECT_TRUE(launch.fakes.ads.rewarded.requests.empty());
}

TEST_F(AdvertTest, FailedRewardedLoadIsRetriedWithBackOff) {
    auto& rv = fakes.ads.rewarded;
    const double delays[] = {2, 4, 8};
    for (double d : delays) {
        SCOPED_TRACE(d);
        const size_t before = rv.requests.size();
        rv.FailLoadOnWorker();
        // Each delay is bracketed by a quarter second on both sides. For 2 s, nothing may have
        // been sent at 1.75 s and exactly one request must have been sent at 2.25 s.
        hw.StepSeconds(d - 0.25);
        EXPECT_EQ(rv.requests.size(), before) << "retried too soon";
        hw.StepSeconds(0.5);
        EXPECT_EQ(rv.requests.size(), before + 1);
    }
    // Retries go on in real time while the game is paused.
    hw.world().SetTimeScale(0);
    const size_t before = rv.requests.size();
    rv.FailLoadOnWorker();
    // This is the fourth failure in a row. Continuing 2, 4, 8 the wait would be 16 s, so 17 s
    // leaves room for one retry.
    hw.StepSeconds(17);
    EXPECT_EQ(rv.requests.size(), before + 1);
}

TEST_F(AdvertTest, RewardedCompletionWaitsForTimeToRun) {
    fakes.ads.rewarded.loaded = true;
    hw.world().SetTimeScale(0);
    Probe done, failed;
    ASSERT_TRUE(bridge().ShowRewarded(done.event, failed.event));
    // One request dates from initialisation and the second was sent by the show, before the first
    // video had finished.
    EXPECT_EQ(fakes.ads.rewarded.requests.size(), 2u) << "the next video asked for at once";
    fakes.ads.rewarded.FinishOnWorker(true);
    // The reward has already been reported, but with the time scale at 0 it is held back for all
    // 60 frames. The first frame with time running delivers it, once.
    hw.Step(60);
    EXPECT_EQ(*done, 0);
    hw.world().SetTimeScale(1);
    hw.Step();
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(*failed, 0);
    hw.Step(60);
    EXPECT_EQ(*done, 1);
}

TEST_F(AdvertTest, VideoClosedWithoutRewardAndWithoutFailureEventRaisesNothing) {
    fakes.ads.rewarded.loaded = true;
    Probe done;
    // The failure argument is left out here. An early close must then stay silent and must not
    // fall back on the completion.
    ASSERT_TRUE(bridge().ShowRewarded(done.event));
    fakes.ads.rewarded.FinishOnWorker(false);
    hw.Step(10);
    EXPECT_EQ(*done, 0);
}

// Callers chain adverts from their completion (another video, the next
// interstitial); the event being raised must outlive its own replacement.
TEST_F(AdvertTest, ListenerAskingForTheNextAdvertWhileItIsRaised) {
    fa().AllowInter = 1;
    hw.StepSeconds(50);
    for (bool earned : {true, false}) {
        SCOPED_TRACE(earned ? "from the completion" : "from the failure");
        int first = 0;
        Probe next;
        auto chain = MakeBridgeEvent(nullptr, [&] {
            ++first;
            fakes.ads.rewarded.loaded = true;
            EXPECT_TRUE(bridge().ShowRewarded(next.event));
        });
        fakes.ads.rewarded.loaded = true;
        // Only one of the two events is given, so a count of 1 in first also proves which path was
        // raised.
        ASSERT_TRUE(bridge().ShowRewarded(earned ? chain : nullptr, earned ? nullptr : chain));
        chain.reset();  // the wrapper holds the only reference, as with a caller's temporary
        fakes.ads.rewarded.FinishOnWorker(earned);
        hw.Step(2);  // at least one fixed step
        EXPECT_EQ(first, 1);
        // This finish belongs to the video asked for inside the listener. It must reach next
        // alone: if the old event were still stored, first would rise to 2.
        fakes.ads.rewarded.FinishOnWorker(true);
        hw.Step(2);
        EXPECT_EQ(*next, 1);
        EXPECT_EQ(first, 1);
    }

    // The last reward restarted the interval, so another 50 s must pass before an interstitial may
    // show.
    hw.StepSeconds(50);
    int closedFirst = 0;
    Probe closedNext;
    test::FakeInterstitial* shown = fakes.ads.lastInterstitial();
    shown->loaded = true;
    bridge().ShowInterstitial(MakeBridgeEvent(nullptr, [&] {
        ++closedFirst;
        bridge().ShowInterstitial(closedNext.event);  // inside the interval: completes at once
    }));
    ASSERT_EQ(shown->shows, 1);
    shown->CloseOnWorker();
    hw.Step(2);
    EXPECT_EQ(closedFirst, 1);
    EXPECT_EQ(*closedNext, 1);
    hw.Step(5);
    EXPECT_EQ(closedFirst, 1);
    EXPECT_EQ(*closedNext, 1);
}

TEST_F(AdvertTest, ListenerOfAGoneComponentDoesNothing) {
    struct Caller : eng::Behaviour<Caller> {
        int* hits = nullptr;
    };
    int hits = 0;
    eng::GameObject* obj = eng::NewObject("caller");
    auto* caller = obj->AddComponent<Caller>();
    caller->hits = &hits;
    fakes.ads.rewarded.loaded = true;
    // The component is handed over together with the callback, which ties the listener to its
    // life. The callback captures the local counter rather than the component, so the counter can
    // still be read afterwards.
    ASSERT_TRUE(bridge().ShowRewarded(MakeBridgeEvent(caller, [&hits] { ++hits; })));
    eng::Destroy(obj);
    // Destroying comes first and gets a frame to take effect, so the owner is already gone when
    // the reward arrives.
    hw.Step();
    fakes.ads.rewarded.FinishOnWorker(true);
    hw.Step();
    EXPECT_EQ(hits, 0);
}

}  // namespace

namespace {

// A request refused while an earlier advert still shows completes at once and
// only then; the earlier one completes when it closes.
TEST_F(AdvertTest, RequestRefusedWhileAnAdvertShowsCompletesOnceEachOwnItsOwn) {
    fa().AllowInter = 1;
    hw.StepSeconds(50);
    test::FakeInterstitial* shown = fakes.ads.lastInterstitial();
    shown->loaded = true;
    Probe first, second;
    bridge().ShowInterstitial(first.event);
    ASSERT_EQ(shown->shows, 1);
    // The newer advert is loaded as well, so the second request is not refused for want of one.
    fakes.ads.lastInterstitial()->loaded = true;
    bridge().ShowInterstitial(second.event);
    EXPECT_EQ(*second, 1);
    EXPECT_EQ(*first, 0);
    shown->CloseOnWorker();
    hw.Step(5);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*second, 1) << "the refused request raised again when the earlier advert closed";
}

}  // namespace
