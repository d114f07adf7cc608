#pragma once
// The equipped support drones and each drone's rank and unlock state, as the
// drone hangar saves them and the run reads them. Drone ids 0 Medic, 1 Warder,
// 2 Crusher, 3 Fixer, 4 Defender, 5 Phantom, 6 FrontLine, 7 Shadow.
#include <array>
#include <string>

#include "foundation/save/Saved.h"

class DroneData {
public:
    DroneData() = delete;

    static constexpr int kDroneCount = 8;
    static constexpr int kTopRank = 5;
    // Key prefixes in drone order.
    static constexpr std::array<const char*, kDroneCount> kPrefix{"Med", "Ward", "Crs", "Fix",
                                                                  "Def", "Pha",  "Frt", "Shd"};

    // The drone on each side; -1 for none.
    static inline Saved<int> SPLeft{"SPLeft", -1};
    static inline Saved<int> SPRight{"SPRight", -1};

    static std::string RankKey(int id) { return std::string(kPrefix[static_cast<size_t>(id)]) + "_rank"; }
    static std::string UnlockedKey(int id) { return std::string(kPrefix[static_cast<size_t>(id)]) + "_unlocked"; }
    static bool ValidId(int id) { return id >= 0 && id < kDroneCount; }
    static bool ValidRank(int rank) { return rank >= 1 && rank <= kTopRank; }
    // As the run reads them: rank default 0, unlocked default 0 (-1 is locked).
    // Callers check the id first.
    static int Rank(int id) { return eng::Prefs::GetInt(RankKey(id), 0); }
    static bool Locked(int id) { return eng::Prefs::GetInt(UnlockedKey(id), 0) == -1; }
};
