#pragma once
// The five main ships as the hangar shows them: the name, the element piece
// that ranks and unlocks a ship, and its saved state (-1 locked, 0 owned,
// 1 in use). Ship ids are the index: 0 water, 1 fire, 2 thunder, 3 poison, 4 ice.
#include <array>
#include <string>

#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"

namespace hangar {

constexpr int kShipCount = MainShipData::kShipCount;
constexpr int kLocked = -1, kOwned = 0, kInUse = 1;

inline constexpr std::array<const char*, kShipCount> kShipName{"Flowinnn", "S-40 Fire", "ThunderZ", "L'Snak",
                                                               "Explorer A1003"};
inline constexpr std::array<const char*, kShipCount> kPieceIcon{"WaterPiece", "FirePiece", "ThunderPiece",
                                                                "PoisonPiece", "IcePiece"};

inline Saved<int>& StateOf(int id) {
    static const std::array<Saved<int>*, kShipCount> states{&GameData::WaterState, &GameData::FireState,
                                                            &GameData::ThunderState, &GameData::PoisonState,
                                                            &GameData::IceState};
    return *states[static_cast<size_t>(id)];
}
inline Saved<int>& PiecesOf(int id) {
    static const std::array<Saved<int>*, kShipCount> pieces{&GameData::PieceWater, &GameData::PieceFire,
                                                            &GameData::PieceThunder, &GameData::PiecePoison,
                                                            &GameData::PieceIce};
    return *pieces[static_cast<size_t>(id)];
}

// Empty text outside 0..4.
inline std::string GetShipName(int id) { return MainShipData::ValidId(id) ? kShipName[static_cast<size_t>(id)] : ""; }
inline std::string GetIconName(int id) { return MainShipData::ValidId(id) ? kPieceIcon[static_cast<size_t>(id)] : ""; }

}  // namespace hangar
