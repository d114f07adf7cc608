#pragma once
// What both sides of a run read of it: the ship's side (combat/) and the
// enemies (enemies/) include this, and it includes neither.
//
// May live here: the run's own pause, the ship's object, the parent of every
// bullet, the skill modifiers the enemies and their bullets act on, the chosen ship, and the
// run's reward flags: plain values and handles to engine or foundation types.
// May not: types of combat/ or enemies/ (the ship's weapon, the screens, the
// spawner), behaviour, or anything a scene section sets up once and only one
// side reads; those stay with their owners.
//
// GameController owns the one run state of a scene (it derives from this) and
// answers Current(); every reference is a handle, so it reads empty once its
// target dies.
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
class TweenPosition;
}  // namespace eng
class CameraShake;

struct RunState {
    // The run state of the live run controller, or null (a bare test scene).
    static RunState* Current();

    bool isPausing = false;                         // set on waking
    eng::Handle<eng::GameObject> player;            // the object tagged "Player", taken when enabled
    eng::Handle<eng::GameObject> projectileParent;  // parent of every bullet

    // ---- skill modifiers the enemies act on (the skill-effect table sets them)
    float vamparism = 0.0f;
    bool enemyExplodeAfterDie = false;
    bool relativityField = false;
    bool warmonger = false;
    bool thrusterHead = false;
    bool reflectBotBullet = false;  // the enemies' bullets may turn round at the ship

    // ---- the chosen main ship (read on waking)
    int mainShipId = 0;
    int mainShipLevel = 0;
    int mainShipRank = 0;

    float pulseSpawnPercent = 0.025f;
    eng::Handle<CameraShake> cameraShake;                    // scene
    eng::Handle<eng::TweenPosition> angleShipTweenPosition;  // scene
    bool specialGiftRewarded = false;
    bool packageSupportRewarded = false;
};
