#pragma once
// Saved progress of the achievements: per achievement a progress value, the
// target of its current tier and a finished flag (1 once the last tier was
// collected). The achievements screen decides what a tier is and writes the
// targets and flags.
#include "engine/core/Event.h"
#include "foundation/save/Saved.h"

class AchievementData {
public:
    AchievementData() = delete;

    // Raised after every write of their progress value, whatever the value.
    static inline eng::Event<> OnAnyShipLevelChanged;
    static inline eng::Event<> OnMasteriesUpgradeChanged;
    static inline eng::Event<> OnAnyBoxOpenChanged;
    static inline eng::Event<> OnGoldSpendChanged;
    static inline eng::Event<> OnAnyShipRankChanged;

    // 0: a main ship's level
    static inline Saved<int> AnyShipLevel{"AnyShipLevel", 1, OnAnyShipLevelChanged};
    static inline Saved<int> AnyShipLevelTarget{"AnyShipLevelTarget", 10};
    static inline Saved<int> AnyShipLevelDone{"AnyShipLevelDone", 0};
    // 1: mastery upgrades
    static inline Saved<int> MasteriesUpgraded{"MasteriesUpgraded", 0, OnMasteriesUpgradeChanged};
    static inline Saved<int> MasteriesUpgradeTarget{"MasteriesUpgradeTarget", 5};
    static inline Saved<int> MasteriesUpgradeDone{"MasteriesUpgradeDone", 0};
    // 2: a wave of a chapter; progress is GameData's best wave of that chapter
    static inline Saved<int> WaveClearTarget{"WaveClearTarget", 10};
    static inline Saved<int> ChapterTarget{"ChapterTarget", 1};  // counted from 1
    // 3: chapters cleared
    static inline Saved<int> ChapterClear{"CampaignClear", 0};
    static inline Saved<int> ChapterClearTarget{"ChapterClearTarget", 1};
    // 4: chests opened
    static inline Saved<int> AnyBoxOpened{"AnyBoxOpened", 0, OnAnyBoxOpenChanged};
    static inline Saved<int> AnyBoxOpenTarget{"AnyBoxOpenTarget", 10};
    static inline Saved<int> AnyBoxOpenDone{"AnyBoxOpenDone", 0};
    // 5: coins spent
    static inline Saved<Amount> GoldSpend{"GoldSpend", 0, OnGoldSpendChanged};
    static inline Saved<Amount> GoldSpendTarget{"GoldSpendTarget", 5000};
    static inline Saved<int> GoldSpendDone{"GoldSpendDone", 0};
    // 6: enemies destroyed. The flag needs a key of its own: "DroneGotDone"
    // belongs to achievement 10.
    static inline Saved<int> BotDestroyed{"BotDestroyed", 0};
    static inline Saved<int> BotDestroyTarget{"BotDestroyTarget", 250};
    static inline Saved<int> BotDestroyedDone{"BotDestroyedDone", 0};
    // 7: a main ship's rank
    static inline Saved<int> AnyShipRank{"AnyShipRank", 1, OnAnyShipRankChanged};
    static inline Saved<int> AnyShipRankTarget{"AnyShipRankTarget", 2};
    static inline Saved<int> AnyShipRankDone{"AnyShipRankDone", 0};
    // 8: a drone's rank
    static inline Saved<int> AnyDroneRank{"AnyDroneRank", 1};
    static inline Saved<int> AnyDroneRankTarget{"AnyDroneRankTarget", 2};
    static inline Saved<int> AnyDroneRankDone{"AnyDroneRankDone", 0};
    // 9: main ships owned
    static inline Saved<int> MainShipGot{"MainShipGot", 1};
    static inline Saved<int> MainShipGotTarget{"MainShipGotTarget", 2};
    static inline Saved<int> MainShipGotDone{"MainShipGotDone", 0};
    // 10: drones owned
    static inline Saved<int> DroneGot{"DroneGot", 0};
    static inline Saved<int> DroneGotTarget{"DroneGotTarget", 2};
    static inline Saved<int> DroneGotDone{"DroneGotDone", 0};

    // Tiers collected, toward the achievement box.
    static inline Saved<int> AchievementCompleted{"AchievementCompleted", 0};
};
