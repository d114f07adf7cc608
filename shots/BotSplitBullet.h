#pragma once
// An enemies' bullet that bursts into copies of itself when its flight ends
// (not when the registry clears it): the base of the enemy and the boss split
// rounds. The copies are fresh objects outside the pool, under the bullets'
// parent, smaller, living timeBonus longer, fading at their end, and never
// split again; each kind fans them out its own way and finishes each copy.
#include "shots/BotBullet.h"

class BotSplitBullet : public BotBullet {
public:
    eng::Handle<eng::GameObject> explodeFxPrefab;  // may be absent
    bool randomAngle = false;  // the first copy's turn drawn afresh at each split
    float splitAngle = 20;
    int splitCount = 0;  // 0 for a fired round, 1 for a copy
    float scaleBullet = 1;
    float timeBonus = 0;
    int splitBulletNum = 0;
    eng::Vector3 newBulletSize{1, 1, 1};

    BotSplitBullet() = default;
    BotSplitBullet(const BotSplitBullet&) = default;

protected:
    // How the copies turn from the round's heading: Around, each 360/n on
    // from splitAngle; Alternate, +splitAngle, -splitAngle, +splitAngle...
    enum class Fan { Around, Alternate };
    // The burst: the effect, then splitBulletNum copies (fewer if a copy fails).
    void Split(Fan fan);
    // What a kind adds to each copy, once it is turned, sized and timed.
    virtual void FinishCopy(BotSplitBullet& copy) = 0;
};
