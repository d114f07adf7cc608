#pragma once
// The hangar's rules over the saved store, without widgets: what the info
// panel shows for a ship, which of its buttons are on, and what level-up,
// rank-up, unlock and use write.
//
// Per-ship HP, damage and price are saved behind one selector
// ("CurrentMainShipId") that the run also reads. Every access here points it
// at the ship in question and puts it back on the equipped ship ("MainShip")
// at once, so nothing the hangar shows can leak into a later reader.
#include <string>

namespace hangar {

struct ShipStats {
    int level = 1;
    int rank = 1;
    int price = 0;  // of the next level-up
    float hp = 0;
    float dmg = 0;
};

// The stats of ship 0..4; the selector stays on the equipped ship.
ShipStats ReadStats(int id);
// "MainShip", or its default when out of range.
int EquippedShip();

struct Buttons {
    bool levelUp = false;
    bool rankUp = false;
};
// The level-up and rank-up buttons of a shown ship. The level-up button is
// off at a rank gate while the shared rank flag is 1, and always off at the
// level cap; the rank-up button is on at a gate with the flag set and enough
// pieces, and then the level-up button is off.
Buttons ButtonRule(int state, int level, int rank, int pieces, int allowUpRank);
Buttons ButtonsOf(int id);

// Everything the info panel writes for ship `id`, the bars measured against
// `maxHp` and `maxDmg`.
struct Panel {
    int id = 0;
    int state = 0;
    bool locked = false;
    std::string name;
    ShipStats stats;
    int pieces = 0;
    int piecesNeeded = 0;  // 0 at rank 5
    std::string levelText, rankText, levelButtonText, rankButtonText, hpText, dmgText;
    float levelFill = 0, rankFill = 0, hpFill = 0, dmgFill = 0;
    int stars = 0;
    Buttons buttons;
    // The select button (owned and used ships) or the unlock button (locked).
    bool selectShown = false, selectEnabled = false;
    std::string selectLabel;
    bool unlockShown = false, unlockEnabled = false, unlockIconShown = false;
    std::string unlockLabel;
};
Panel PanelOf(int id, float maxHp, float maxDmg);

enum class Outcome { Done, NotEnoughCoins, Refused };

struct LevelUp {
    Outcome outcome = Outcome::Refused;
    int level = 0;  // the new level
    int paid = 0;   // coins taken (0 when free)
    int next = 0;   // the price of the following level-up
    bool free = false;
    int highest = 0;  // "HighestLevelShip" after it
};
// A paid level-up takes the price from the coins; a free one takes nothing
// but counts the price as spent all the same. Refused from level 100 on.
// Logs "hangar: level ..." and sends "upgrade_ship_level_{highest}".
LevelUp UpLevel(int id, bool free);
// The analytics event of a level-up.
std::string LevelUpEvent(const LevelUp& up);

// Takes the pieces of the rank and clears the shared rank flag. Refused at
// rank 5, for a locked ship, or with too few pieces. Logs "hangar: rank ...".
Outcome RankUp(int id);
// A locked ship with 5 or more pieces becomes owned for 5 pieces.
Outcome Unlock(int id);
// The shown ship is the one in use, every other owned ship owned, locked
// ones stay locked; "MainShip", "CurrentSkinId" and the selector follow.
Outcome Use(int id);

// The free level-up offer, decided at each refresh of the buttons: once a run
// has ended, a ship at level 3 or more rolls 10 % (roll in [0, 1]) to switch
// the offer on; an offer once on stays until its video is watched.
bool FreeOfferShown(int level, float roll);
// After the video: both offer flags back to 0.
void EndFreeOffer();

}  // namespace hangar
