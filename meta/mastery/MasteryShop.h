#pragma once
// The masteries screen's rules, without widgets: the price that doubles with
// every level, the texts a slot shows, buying, the free level by video and the
// spend counters (coins or gems, by the mastery's currency).
#include <string>

#include "foundation/save/Saved.h"

struct MasterySlotView {
    int level = 0;
    std::string levelText, benefitText, costText;
    bool atMax = false;
    bool buyEnabled = false;  // tint and state of the buy button
    Amount cost = 0;
};

class MasteryShop {
public:
    MasteryShop() = delete;

    // The saved level of mastery `id` (sets GameData::MasteriesId first).
    static int Level(int id);
    // baseCost × 2^level in whole units; 0 at or above the maximum.
    static Amount Cost(int id, int level);
    static float Benefit(int id, int level);  // level × the benefit per level
    static MasterySlotView Describe(int id);
    // What the player holds in the mastery's currency.
    static Amount Balance(int id);
    static bool CanAfford(int id);

    enum class Buy { Bought, TooPoor, AtMax };
    static Buy BuyLevel(int id);
    // The free level of a completed video: counted as spent at its price,
    // clears the offer and counts it. False at the maximum (nothing changes).
    static bool GrantFreeLevel(int id);
    // A purchase in the quest and achievement counters.
    static void SetQuestData(int id, Amount amount);
};
