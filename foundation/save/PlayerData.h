#pragma once
// The player's currencies, energy, settings, active ship skill and the run's
// coin and gem tallies: one typed property per stored key (see Saved.h).
#include <string>

#include "engine/core/Event.h"
#include "foundation/save/Saved.h"

class PlayerData {
public:
    PlayerData() = delete;

    // Raised after every write of their property, whatever the value. The
    // two-argument forms carry the new amount and new minus previous.
    static inline eng::Event<> OnCoinChanged;
    static inline eng::Event<> OnGemChanged;
    static inline eng::Event<> OnEnergyChange;
    static inline eng::Event<> OnMusicChange;
    static inline eng::Event<Amount, Amount> OnCoinChange;
    static inline eng::Event<Amount, Amount> OnDiamondChange;

    // Active ship skills 0..7; any other id reads 0 and writes nothing.
    static int GetShipButtonSkillState(int skillId);
    static void SetShipButtonSkillState(int skillId, int value);
    static int GetShipButtonSkillRank(int skillId);
    static void SetShipButtonSkillRank(int skillId, int rank);

private:
    static void SetCoin(const Saved<Amount>& self, Amount value);
    static void SetGem(const Saved<Amount>& self, Amount value);
    static void SetMaxEnergy(const Saved<int>& self, int value);

public:
    static inline Saved<Amount> Coin{"Coin", 200, &SetCoin};
    static inline Saved<Amount> Gem{"Gem", 0, &SetGem};
    static inline Saved<int> Energy{"Energy", 20, OnEnergyChange};
    // A new maximum raises Energy below it to it; energy above it is kept.
    static inline Saved<int> MaxEnergy{"MaxEnergy", 60, &SetMaxEnergy};
    static inline Saved<int> Sound{"Sound", 1};
    static inline Saved<int> Music{"Music", 1, OnMusicChange};
    static inline Saved<int> Vibrate{"Vibrate", 1};
    static inline Saved<float> PlayerHpData{"PlayerHpData", 0.0f};
    static inline Saved<int> PlayerControlId{"PlayerControlId", 0};
    static inline Saved<int> PlayerChangeSetting{"PlayerChangeSetting", 0};
    static inline Saved<int> ShipButtonSkillId{"ShipButtonSkillId", 0};
    static inline Saved<float> ShipButtonSkillCoolDown{"ShipButtonSkillCoolDown", 2.0f};
    static inline Saved<float> ShipButtonSkillDamagePercent{"ShipButtonSkillDamagePercent", 0.0f};
    static inline Saved<int> EmpoweredShootWatchToUnlockCount{"EmpoweredShootWatchToUnlockCount", 0};
    static inline Saved<int> LazerCanonWatchToUnlockCount{"LazerCanonWatchToUnlockCount", 0};
    static inline Saved<std::string> DailyReward{"DailyReward", "0:12/20/2017"};
    static inline Saved<Amount> CoinClear{"CoinClear", 0};
    static inline Saved<Amount> GemClear{"GemClear", 0};
    static inline Saved<Amount> CoinBonus{"CoinBonus", 0};
    static inline Saved<Amount> GemBonus{"GemBonus", 0};
};
