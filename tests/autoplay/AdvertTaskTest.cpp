// The built-in player under the advert overlay (the windowed default): it
// lets a rewarded video run out, so the reward is earned, and closes it.
#include <gtest/gtest.h>

#include <memory>

#include "autoplay/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "services/KZAD.h"
#include "services/KZBridge.h"
#include "services/ServiceBridge.h"
#include "services/offline/AdOverlay.h"
#include "services/offline/OfflineServices.h"
#include "tests/support/HeadlessWorld.h"

namespace {

TEST(AdvertTask, WaitsOutTheCountdownThenClosesTheOverlay) {
    services::ServiceSettings settings;
    settings.adsMode = services::AdsMode::Overlay;
    test::HeadlessWorld hw;
    auto offline = std::make_unique<services::OfflineServices>(settings, /*headless=*/true);
    eng::Input input{hw.world()};
    eng::Ui ui{hw.world()};
    ui.AttachInput(input);
    hw.BuildScene("boot", [] {
        services::BuildServiceBridge();
        eng::NewObject("AutoPlayer")->AddComponent<autoplay::AutoPlayer>()->tasks = autoplay::DefaultTasks();
    });
    // A rewarded video must be loaded before it can be shown, so the test waits up to 120 steps
    // for that.
    ASSERT_TRUE(hw.StepUntil([] {
        KZAD* ad = KZBridge::instance->GetComponentInChildren<KZAD>();
        return ad->rewardBasedVideo && ad->rewardBasedVideo->IsLoaded();
    }, 120));
    int rewarded = 0;
    ASSERT_TRUE(KZBridge::instance->ShowRewarded(MakeBridgeEvent(nullptr, [&] { ++rewarded; })));
    hw.Step();
    ASSERT_TRUE(services::AdOverlay::showing);
    // Two seconds in, the countdown is still running; a player that closed the overlay now would
    // lose the reward.
    hw.StepSeconds(2);
    EXPECT_TRUE(services::AdOverlay::showing) << "not closed before its reward";
    // The player alone has to close the overlay, within 360 more steps.
    ASSERT_TRUE(hw.StepUntil([] { return !services::AdOverlay::showing; }, 60 * 6));
    hw.Step(3);
    // Exactly one: zero would mean the overlay was closed too early, two that the reward was paid
    // twice.
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(offline->ads().overlayShowing());
    // Ends the services while the input and ui still exist; leaving it to scope exit would destroy
    // those two first.
    offline.reset();
}

}  // namespace
