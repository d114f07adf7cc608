/*
 * Zeroes the saved daily state in one pass. DailyQuestBoard runs it before drawing for a new day
 * or a refresh, but not for the first board. A quest added to the catalogue needs its counter and
 * flag cleared here too.
 */
#include "meta/quest/DailyQuestReset.h"

#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"

void ResetDailyQuestCounters() {
    using Q = DailyQuestData;
    Q::TotalEnemyDestroyed = 0;
    Q::ToltalEnemyDestroyedDone = 0;
    Q::ScanNodeCollected = 0;
    Q::ScanNodeCollectedDone = 0;
    Q::CampaignPlayed = 0;
    Q::CampaignPlayedDone = 0;
    Q::BoxOpen = 0;
    Q::BoxOpenDone = 0;
    Q::VideoRewardClaim = 0;
    Q::VideoClaimDone = 0;
    Q::UpgradeMainShip = 0;
    Q::UpgradeMainShipDone = 0;
    Q::UpgradeDrone = 0;
    Q::UpgradeDroneDone = 0;
    Q::UpgradeMasteries = 0;
    Q::UpgradeMasteriesDone = 0;
    Q::DealDamage = 0.0f;
    Q::DealDamageDone = 0;
    Q::GoldDeal = 0;
    Q::GoldDealDone = 0;
    Q::CrystalSpend = 0;
    Q::CrystalSpendDone = 0;
    Q::UseAbilities = 0;
    Q::UseAbilitiesDone = 0;
    Q::DestroyBotInOneRun = 0;
    // The catalogue reads this best value, not the run's own count, so it has to be cleared as
    // well or the quest would start the day with old progress.
    Q::MaxBotDestroyedInOneRun = 0;
    Q::DestroyBotInOneRunDone = 0;
    Q::OpenDroneBox = 0;
    Q::OpenDroneBoxDone = 0;
    Q::OpenVesselBox = 0;
    Q::OpenVesselBoxDone = 0;
    Q::Revive = 0;
    Q::ReviveDone = 0;
    Q::CollectScanNodeInOneRun = 0;
    Q::CollectScanNodeInOneRunDone = 0;
    Q::DealCriticalDamage = 0.0f;
    Q::DealCriticalDamageDone = 0;
    Q::ClearWaveWithoutTakingDamage = 0;
    Q::ClearWaveWithoutTakingDamageDone = 0;
    Q::OpenFreeBox = 0;
    Q::OpenFreeBoxDone = 0;
    // Left standing, this count would carry over toward the next quest box.
    Q::DailyQuestCompleted = 0;
    Q::BoxQuestOpened = 0;
    GameData::WatchFreeUpgradeMasteries = 0;
    GameData::WatchFreeUpgradeMasteriesCount = 0;
    GameData::TapPlayGame = 0;
}
