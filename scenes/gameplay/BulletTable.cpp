/*
 * Keeps the tuning numbers of the player's weapon apart from the code that builds it. Both tables
 * are built on the first call and shared by const reference afterwards. AddBullets copies the
 * kinds into bullet templates, then walks the slots and makes one shot object for each row.
 */
#include "scenes/gameplay/BulletTable.h"

namespace scenes {

using W = shots::WayInfo;

// The rows fill BulletTemplates by position, in the order its members are declared. The names
// beside them are only comments, so two swapped rows would still compile and trade their numbers.
const BulletTemplates& BulletKinds() {
    //                              speed life share child fade
    static const BulletTemplates t{
        /*simple*/ {22, 1.1f, 0.45f, 0.5f, false},
        /*explode*/ {17, 1.2f, 0.55f, 0.5f, false},
        /*split*/ {18, 0.55f, 0.55f, 0.35f, false},
        /*piece*/ {16, 0.7f, 0.35f, 0.5f, true},
        /*homing*/ {15, 1.6f, 0.55f, 0.45f, false},
        /*laser*/ {0, 5.0f, 1.0f, 0.0f, false},
        /*explodeRadius*/ 2.2f,
        /*splitAngle*/ 15,
    };
    return t;
}

// Slot 15 repeats the B1000 of slot 0, so the laser is told apart by slot number, not by pattern.
const std::vector<SlotTuning>& ShotSlots() {
    //  slot way        random amount way  between lineDelay turnTime turn range evenly
    static const std::vector<SlotTuning> slots{
        {0, W::B1000, false, 3, 1, 0, 0.07f, 0, 0, 0, false},
        {1, W::B0100, false, 3, 3, 12, 0, 0, 0, 0, false},
        {2, W::B0010, false, 4, 2, 8, 0.08f, 0, 0, 0, false},
        {3, W::B0001, true, 8, 1, 0, 0, 0, 0, 70, true},
        {4, W::B1100, false, 6, 3, 14, 0.1f, 0, 0, 0, false},
        {5, W::B1010, false, 5, 5, 10, 0, 0.03f, 0, 0, false},
        {6, W::B1001, false, 4, 4, 18, 0, 0.02f, 50, 0, false},
        {7, W::B0110, false, 6, 2, 6, 0.09f, 0, 0, 0, false},
        {8, W::B0101, false, 7, 7, 9, 0, 0, 0, 0, false},
        {9, W::B0011, true, 12, 1, 0, 0, 0, 0, 110, true},
        {10, W::B1110, false, 6, 3, 14, 0.1f, 0.02f, 0, 0, false},
        {11, W::B1101, false, 8, 4, 10, 0.1f, 0.02f, 0, 0, false},
        {12, W::B1011, false, 5, 5, 12, 0, 0.02f, 0, 0, false},
        {13, W::B0111, false, 6, 3, 16, 0.12f, 0, 0, 0, false},
        {14, W::B1111, false, 8, 4, 10, 0.12f, 0, 0, 0, false},
        {15, W::B1000, false, 1, 1, 0, 0, 0, 0, 0, false},  // the laser
        {-1, W::MineDeploy, false, 1, 1, 0, 0, 0, 0, 0, false},
    };
    return slots;
}

}  // namespace scenes
