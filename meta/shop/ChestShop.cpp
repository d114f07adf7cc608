/*
 * Opens a chest through the reward controller, then counts it in the daily quests and
 * achievements, logs it and sends its analytics event. The free path checks nothing, so its caller
 * must run it only after the video. The gem path compares the balance first and pays before it
 * opens, so a refusal returns with nothing changed.
 */
#include "meta/shop/ChestShop.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/AnalyticsSink.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/PlayerData.h"
#include "meta/chest/RewardController.h"
#include "meta/shop/ShopProducts.h"

namespace shop {
namespace {
void Logged(chest::ChestKind kind) {
    eng::Log::Info(std::string("shop: chest kind=") + chest::ChestKindName(kind) +
                   " gems=" + std::to_string(PlayerData::Gem.Get()));
}
}  // namespace

void ChestShop::OpenFree() {
    RewardController::OpenReward(chest::ChestKind::Free);
    ++DailyQuestData::BoxOpen;
    ++DailyQuestData::OpenFreeBox;
    ++AchievementData::AnyBoxOpened;
    Logged(chest::ChestKind::Free);
    SendAnalyticsEvent("open_freechest");
}

Amount ChestShop::PriceOf(chest::ChestKind kind) {
    return kind == chest::ChestKind::Golden ? kGoldenPrice : kSilverPrice;
}

// A kind other than Golden is charged, opened and counted as silver, the same rule as in PriceOf.
ChestShop::Buy ChestShop::BuyWithGems(chest::ChestKind kind) {
    const bool golden = kind == chest::ChestKind::Golden;
    const Amount price = golden ? kGoldenPrice : kSilverPrice;
    // A balance equal to the price is enough. With 100 gems a silver chest leaves 20, while a
    // golden one is refused.
    if (PlayerData::Gem < price) return Buy::TooPoor;
    PlayerData::Gem -= price;
    RewardController::OpenReward(golden ? chest::ChestKind::Golden : chest::ChestKind::Silver);
    ++DailyQuestData::BoxOpen;
    if (golden)
        ++DailyQuestData::OpenVesselBox;
    else
        ++DailyQuestData::OpenDroneBox;
    DailyQuestData::CrystalSpend += static_cast<int>(price);
    ++AchievementData::AnyBoxOpened;
    Logged(golden ? chest::ChestKind::Golden : chest::ChestKind::Silver);
    SendAnalyticsEvent(golden ? "open_shop_chest150" : "open_shop_chest80");
    return Buy::Opened;
}

}  // namespace shop
