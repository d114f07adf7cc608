#pragma once
// The calls the enemies make out to run types that live with the ship, the run screen,
// the experience bar and the panels. Each is one call site, set by the run
// scene's sections; unset ones do nothing (a bare test scene, or a part not
// built yet). The hooks outlive scenes: they reach the run's objects through
// their Instance handles, never through pointers they captured.
#include <functional>

#include "engine/core/Math.h"
#include "shots/Damage.h"

namespace eng {
class GameObject;
}

struct EnemyHooks {
    // ---- the ship (PlayerController, Unit)
    std::function<float()> baseDamage;            // the ship's base damage
    std::function<float()> playerDamage;          // the ship's current weapon damage
    std::function<bool()> allowCollision;         // contact damage is on
    std::function<float()> frontLineUpCrashDmgPercent;
    std::function<void(float)> takeCrashDamage;   // the ship loses hit points on contact
    std::function<bool()> shipReceivedDamage;     // hit since the run scene started
    std::function<void(float)> vamparism;         // heal on kill
    std::function<void()> warmonger;
    std::function<void()> changeWave;             // the ship's wave-change entry
    // The ship stops and lets go of the joystick as it enters the portal.
    std::function<void()> stopShipControls;
    std::function<void()> allowMoveControl;       // controls back after the fade

    // ---- the run screen
    std::function<void(Damage hit, eng::Vector3 at)> showDamage;
    std::function<void()> flashScreen;
    std::function<bool()> completeGame;           // the run is over
    std::function<void()> levelComplete;          // the chapter is complete
    // The boss gift panel after the bosses of waves 10, 20, 30.
    std::function<void()> specialGift;
    // The support-package ship of waves 5, 15, 25, 35 has been sent in.
    std::function<void()> packageWaveStarted;
    std::function<void()> stopScanner;
    // The experience bar is in the scene (it advances the waves it carries).
    std::function<bool()> experienceBarInScene;
    std::function<void()> allowScanRun;

    // ---- drops
    // An experience star carrying exp; the registry's expCount was raised for it.
    std::function<void(eng::Vector3 at, float rotation, float exp)> dropStar;

    static EnemyHooks& Get();
    static void Reset();  // back to all unset (tests, scene changes)
};

// Calls a hook when it is set; a default value otherwise.
template <class F, class... A>
auto CallHook(const std::function<F>& fn, A&&... args) {
    using R = typename std::function<F>::result_type;
    if constexpr (std::is_void_v<R>) {
        if (fn) fn(std::forward<A>(args)...);
    } else {
        return fn ? fn(std::forward<A>(args)...) : R{};
    }
}
