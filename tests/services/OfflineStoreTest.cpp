// The offline test store: each mode's answer, the test-purchase panel and
// the --store flag.
#include <gtest/gtest.h>

#include <vector>

#include "services/ServiceSettings.h"
#include "services/offline/OfflineServices.h"
#include "services/offline/OfflineStore.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/UiHelpers.h"

namespace {
using services::PurchaseOutcome;
using services::PurchaseResult;
using services::StoreMode;

// Keeps the outcomes in the order they arrive, so a test can check how many answers came as well
// as which purchase each one belongs to.
struct Answers {
    std::vector<PurchaseOutcome> got;
    // The callback captures this, so an Answers object must stay where it is and outlive every
    // purchase that is still waiting for its answer.
    services::IStore::Done Done() {
        return [this](const PurchaseOutcome& o) { got.push_back(o); };
    }
};

TEST(OfflineStore, EachModeAnswersOnceAndOnlyAGrantCarriesATransaction) {
    test::HeadlessWorld hw;
    struct Case {
        StoreMode mode;
        PurchaseResult result;
        bool available;
    } cases[] = {{StoreMode::Instant, PurchaseResult::Granted, true},
                 {StoreMode::Decline, PurchaseResult::Declined, true},
                 {StoreMode::None, PurchaseResult::Unavailable, false}};
    for (const Case& c : cases) {
        services::OfflineStore store(c.mode);
        EXPECT_EQ(store.IsAvailable(), c.available);
        Answers a;
        // No frame runs between these calls and the size check, so the three modes here must
        // answer before Purchase returns. Two calls also give two transaction ids to compare.
        store.Purchase("gem_pack_1", a.Done());
        store.Purchase("gem_pack_1", a.Done());
        ASSERT_EQ(a.got.size(), 2u) << services::ToString(c.mode);
        for (const PurchaseOutcome& o : a.got) {
            EXPECT_EQ(o.productId, "gem_pack_1");
            EXPECT_EQ(o.result, c.result);
            // Comparing two booleans tests both directions: a granted purchase must carry an id,
            // and a declined or unavailable one must not.
            EXPECT_EQ(o.transactionId.empty(), c.result != PurchaseResult::Granted);
        }
        if (c.result == PurchaseResult::Granted) {
            EXPECT_NE(a.got[0].transactionId, a.got[1].transactionId);
        }
    }
}

TEST(OfflineStore, ThePanelSaysItIsATestStoreAndBuyOrCancelAnswersOnce) {
    test::HeadlessWorld hw;
    test::UiHarness ui(hw, {1280, 720});
    services::OfflineStore store(StoreMode::Overlay);
    Answers a;
    store.Purchase("starter_pack", a.Done());
    hw.Step();
    ASSERT_TRUE(store.overlayShowing());
    EXPECT_EQ(ui.Text("StoreOverlay/Title"), "TEST STORE");
    EXPECT_EQ(ui.Text("StoreOverlay/Product"), "Product: starter_pack");
    // A second purchase while the panel is up is declined, not queued.
    store.Purchase("coin_pack_1", a.Done());
    // Two purchases are out but only one answer is in, because the first still waits for a tap.
    // Answers come in the order they are settled, so index 0 belongs to coin_pack_1 and
    // starter_pack lands at index 1.
    ASSERT_EQ(a.got.size(), 1u);
    EXPECT_EQ(a.got[0].result, PurchaseResult::Declined);
    EXPECT_TRUE(a.got[0].transactionId.empty());
    EXPECT_TRUE(a.got.back().productId == "coin_pack_1");

    EXPECT_TRUE(ui.Tap("StoreOverlay/Buy"));
    hw.Step(2);
    ASSERT_EQ(a.got.size(), 2u);
    EXPECT_EQ(a.got[1].productId, "starter_pack");
    EXPECT_EQ(a.got[1].result, PurchaseResult::Granted);
    EXPECT_FALSE(a.got[1].transactionId.empty());
    EXPECT_FALSE(store.overlayShowing());
    EXPECT_EQ(ui.Find("StoreOverlay"), nullptr);

    // The same store object must be able to show its panel again after the first one closed.
    store.Purchase("coin_pack_3", a.Done());
    hw.Step();
    EXPECT_TRUE(ui.Tap("StoreOverlay/Cancel"));
    hw.Step(2);
    ASSERT_EQ(a.got.size(), 3u);
    EXPECT_EQ(a.got[2].result, PurchaseResult::Declined);
}

TEST(OfflineStore, TheFlagAndTheDefaults) {
    services::ServiceSettings s;
    // With no flag applied the argument alone picks the mode.
    EXPECT_EQ(s.StoreModeFor(true), StoreMode::Instant);
    EXPECT_EQ(s.StoreModeFor(false), StoreMode::Overlay);
    std::string error;
    for (const char* ok : {"overlay", "instant", "decline", "none"}) {
        EXPECT_TRUE(s.ApplyFlag("--store", ok, error)) << ok;
        // StoreModeFor(true) gave Instant before any flag, so getting "overlay" back shows that
        // the flag overrides the default. The loop reuses one settings object, so each flag must
        // also replace the one before it.
        EXPECT_STREQ(services::ToString(s.StoreModeFor(true)), ok);
    }
    EXPECT_TRUE(services::ServiceSettings::IsServiceFlag("--store"));
    // Mode names are case-sensitive, and an empty value is refused rather than read as a default.
    EXPECT_FALSE(s.ApplyFlag("--store", "Instant", error));
    EXPECT_FALSE(s.ApplyFlag("--store", "", error));
    EXPECT_NE(error.find("--store takes"), std::string::npos);
}

}  // namespace
