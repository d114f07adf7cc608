#pragma once
// Saved progress of the daily quests: one counter and one collected flag per
// quest (0 until its reward was taken today). Callers bump a counter with a
// read, an add and a write through the property, so every bump raises the
// counter's event. The daily reset and the collecting belong to the quest screen.
#include "engine/core/Event.h"
#include "foundation/save/Saved.h"

class DailyQuestData {
public:
    DailyQuestData() = delete;

    // Raised after every write of their counter, whatever the value.
    static inline eng::Event<> OnBoxOpenCompleted;
    static inline eng::Event<> OnVideoRewardClaimCompleted;
    static inline eng::Event<> OnUpgradeMainShipCompleted;
    static inline eng::Event<> OnUpgradeMasteriesClaimCompleted;
    static inline eng::Event<> OnGoldDealCompleted;
    static inline eng::Event<> OnCrystalSpendCompleted;
    static inline eng::Event<> OnOpenDroneBoxCompleted;
    static inline eng::Event<> OnOpenVesselBoxCompleted;
    static inline eng::Event<> OnOpenFreeBoxCompleted;
    static inline eng::Event<> OnDailyQuestCompleted;

private:
    static void SetDestroyBotInOneRun(const Saved<int>& self, int value);

public:
    // ---- counters, by quest id, each followed by its collected flag
    static inline Saved<int> TotalEnemyDestroyed{"TotalEnemyDestroyed", 0};                  // 0
    static inline Saved<int> ToltalEnemyDestroyedDone{"ToltalEnemyDestroyedDone", 0};
    static inline Saved<int> ScanNodeCollected{"ScanNodeCollected", 0};                      // 1
    static inline Saved<int> ScanNodeCollectedDone{"ScanNodeCollectedDone", 0};
    static inline Saved<int> CampaignPlayed{"CampaignPlayed", 0};                            // 2
    static inline Saved<int> CampaignPlayedDone{"CampaignPlayedDone", 0};
    static inline Saved<int> BoxOpen{"BoxOpen", 0, OnBoxOpenCompleted};                      // 3
    static inline Saved<int> BoxOpenDone{"BoxOpenDone", 0};
    static inline Saved<int> VideoRewardClaim{"VideoRewardClaim", 0, OnVideoRewardClaimCompleted};  // 4
    static inline Saved<int> VideoClaimDone{"VideoClaimDone", 0};
    static inline Saved<int> UpgradeMainShip{"UpgradeMainShip", 0, OnUpgradeMainShipCompleted};  // 5
    static inline Saved<int> UpgradeMainShipDone{"UpgradeMainShipDone", 0};
    static inline Saved<int> UpgradeDrone{"UpgradeDrone", 0};                                // 6
    static inline Saved<int> UpgradeDroneDone{"UpgradeDroneDone", 0};
    static inline Saved<int> UpgradeMasteries{"UpgradeMasteries", 0, OnUpgradeMasteriesClaimCompleted};  // 7
    static inline Saved<int> UpgradeMasteriesDone{"UpgradeMasteriesDone", 0};
    // Written on every player-bullet hit.
    static inline Saved<float> DealDamage{"DealDamage", 0.0f};                               // 8
    static inline Saved<int> DealDamageDone{"DealDamageDone", 0};
    static inline Saved<Amount> GoldDeal{"GoldDeal", 0, OnGoldDealCompleted};                // 9
    static inline Saved<int> GoldDealDone{"GoldDealDone", 0};
    static inline Saved<int> CrystalSpend{"CrystalSpend", 0, OnCrystalSpendCompleted};       // 10
    static inline Saved<int> CrystalSpendDone{"CrystalSpendDone", 0};
    static inline Saved<int> UseAbilities{"UseAbilities", 0};                                // 11
    static inline Saved<int> UseAbilitiesDone{"UseAbilitiesDone", 0};
    // Also raises MaxBotDestroyedInOneRun; nothing here lowers that record.
    static inline Saved<int> DestroyBotInOneRun{"DestroyBotInOneRun", 0, &SetDestroyBotInOneRun};  // 12
    static inline Saved<int> DestroyBotInOneRunDone{"DestroyBotInOneRunDone", 0};
    static inline Saved<int> OpenDroneBox{"OpenDroneBox", 0, OnOpenDroneBoxCompleted};       // 13
    static inline Saved<int> OpenDroneBoxDone{"OpenDroneBoxDone", 0};
    static inline Saved<int> OpenVesselBox{"OpenVesselBox", 0, OnOpenVesselBoxCompleted};    // 14
    static inline Saved<int> OpenVesselBoxDone{"OpenVesselBoxDone", 0};
    static inline Saved<int> Revive{"Revive", 0};                                            // 15
    static inline Saved<int> ReviveDone{"ReviveDone", 0};
    static inline Saved<int> CollectScanNodeInOneRun{"CollectScanNodeInOneRun", 0};          // 16
    static inline Saved<int> CollectScanNodeInOneRunDone{"CollectScanNodeInOneRunDone", 0};
    static inline Saved<float> DealCriticalDamage{"DealCriticalDamage", 0.0f};               // 17
    static inline Saved<int> DealCriticalDamageDone{"DealCriticalDamageDone", 0};
    static inline Saved<int> ClearWaveWithoutTakingDamage{"ClearWaveWithoutTakingDamage", 0};  // 18
    static inline Saved<int> ClearWaveWithoutTakingDamageDone{"ClearWaveWithoutTakingDamageDone", 0};
    static inline Saved<int> OpenFreeBox{"OpenFreeBox", 0, OnOpenFreeBoxCompleted};          // 19
    static inline Saved<int> OpenFreeBoxDone{"OpenFreeBoxDone", 0};

    // ---- the day's totals
    static inline Saved<int> MaxBotDestroyedInOneRun{"MaxBotDestroyedInOneRun", 0};
    // Quests collected today, toward the day's quest box.
    static inline Saved<int> DailyQuestCompleted{"DailyQuestCompleted", 0, OnDailyQuestCompleted};
    static inline Saved<int> BoxQuestOpened{"BoxQuestOpened", 0};
};
