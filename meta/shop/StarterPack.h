#pragma once
// The starter pack's grant: the Ice ship owned and in use, the FrontLine
// drone on the left and the Medic drone on the right, and the pack gone
// ("Starter" = 0). What the player owns already is kept as it is: an earned
// drone rank is never lowered, and only newly owned items count in the
// achievements.
namespace shop {

constexpr int kStarterShip = 4;      // Ice
constexpr int kStarterLeftDrone = 6;   // FrontLine
constexpr int kStarterRightDrone = 0;  // Medic

struct StarterGrant {
    bool newShip = false;
    int newDrones = 0;
};

class StarterPack {
public:
    StarterPack() = delete;
    static StarterGrant Grant();
};

}  // namespace shop
