#pragma once
// The chosen main ship and the rank and level of each of the five, as the
// hangar saves them and the run reads them. Ship ids 0 Water, 1 Fire,
// 2 Thunder, 3 Poison, 4 Ice.
#include <array>
#include <string>

#include "foundation/save/Saved.h"

class MainShipData {
public:
    MainShipData() = delete;

    static constexpr int kShipCount = 5;
    // Key prefixes in ship order.
    static constexpr std::array<const char*, kShipCount> kPrefix{"Flowinnn", "Fire", "Thunder", "LSnak",
                                                                 "Expl"};

    static inline Saved<int> MainShip{"MainShip", 1};

    static std::string RankKey(int id) { return std::string(kPrefix[static_cast<size_t>(id)]) + "_rank"; }
    static std::string LevelKey(int id) { return std::string(kPrefix[static_cast<size_t>(id)]) + "_level"; }
    static bool ValidId(int id) { return id >= 0 && id < kShipCount; }
    // Default 1; callers check the id first.
    static int Rank(int id) { return eng::Prefs::GetInt(RankKey(id), 1); }
    static int Level(int id) { return eng::Prefs::GetInt(LevelKey(id), 1); }
};
