#pragma once
// The player's weapon as a designer would set it: the bullet kinds and the
// sixteen shot slots (0-14 the column patterns, 15 the laser) plus the mine
// shot (slot -1). Read by the bullets section; the tests check that every
// slot is accepted.
#include <vector>

#include "combat/shots/ShotPattern.h"

namespace scenes {

constexpr int kPlayerBulletLayer = 9;

struct BulletTuning {
    float speed;  // world units per second
    float life;   // seconds
    float share;  // of the ship's damage
    float childShare;
    bool fade;
};

struct BulletTemplates {
    BulletTuning simple, explode, split, piece, homing, laser;
    float explodeRadius;
    float splitAngle;
};

struct SlotTuning {
    int slot;
    shots::WayInfo way;
    bool random;
    int amount;
    int wayNum;
    float between;
    float lineDelay;
    float turnTime;
    float turn;  // degrees per second handed to simple bullets
    float range;  // random spread width
    bool evenly;
};

const BulletTemplates& BulletKinds();
const std::vector<SlotTuning>& ShotSlots();

}  // namespace scenes
