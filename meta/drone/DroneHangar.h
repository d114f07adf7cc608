#pragma once
// The drone hangar's rules, without widgets: the one piece-cost rule for
// unlocking and ranking up, the model tier of a rank, the saved keys with the
// defaults the cards write, and what a card shows.
#include <string>

// Pieces the next step costs from `rank` (0 = locked): 5, 10, 20, 35, 50;
// 0 at the top rank (there is no next step).
int DronePieceCost(int rank);
// The model tier of a rank: ranks 1-2 tier 1, 3-4 tier 2, 5 tier 3; a locked
// drone (rank 0) shows tier 1.
int DroneTier(int rank);

class DroneHangar {
public:
    DroneHangar() = delete;

    // The "_unlocked" key: 1 unlocked, -1 locked; a missing key is written as -1.
    static int ReadUnlocked(int id);
    static bool IsUnlocked(int id) { return ReadUnlocked(id) == 1; }
    // The "_rank" key of an unlocked drone; a missing key is written as 1.
    static int ReadRank(int id);
    static int Pieces(int id);

    static bool CanUnlock(int id);
    static bool CanRankUp(int id);
    // Pay the pieces and step; false (and nothing changed) when the step is
    // not offered. Each logs its `drone:` line.
    static bool Unlock(int id);
    static bool RankUp(int id);
};

// What a drone card shows.
struct DroneCardView {
    bool shown = false;  // a damaged unlock value shows nothing
    bool locked = true;
    std::string name, rankText, piecesText, effectText, unlockText;
    float rankFill = 0;
    int stars = 0;
    int tier = 1;
    bool darkModel = false;
    bool rankButtonShown = true, rankButtonEnabled = false;
    bool unlockButtonShown = false;
    bool maxBadge = false;
};

// As the card shows drone `id` when enabled (missing keys are written).
DroneCardView DescribeDroneCard(int id);
// As the card shows it right after a rank-up: the rank text without spaces and
// the rank button off until the card is enabled again.
DroneCardView DescribeDroneCardAfterRankUp(int id);
