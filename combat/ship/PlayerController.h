#pragma once
// The main ship's weapon and body. The scanner calls Shot with each column's
// pattern; the ship turns to the joystick, or to the nearest enemy once the
// joystick is let go, wraps round the screen edges, and is placed at the
// bottom of the screen at a wave change. It holds the damage values that new
// player bullets take and that the skills raise, and is their one writer:
// everything else changes them through its named calls and reads them back.
//
//   PlayerController::Instance->Shot("1100");   // shot 4, then the drones
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class GameController;
class GameUIController;
class PlayerBulletController;
class PlayerMovement;
namespace eng {
class Collider2D;
}

class PlayerController : public eng::Behaviour<PlayerController> {
public:
    // The first PlayerController that wakes while this is empty.
    static inline eng::Handle<PlayerController> Instance;

    static constexpr const char* EnemyTag = "Enemy";
    static constexpr const char* BossTag = "Boss";

    eng::Handle<GameController> gameController;
    eng::Handle<GameUIController> gameUiController;
    eng::Handle<eng::Collider2D> playerCollider;
    eng::Handle<eng::GameObject> player;  // the ship (this object)
    // Scene values.
    eng::Handle<PlayerBulletController> bulletController;
    eng::Handle<eng::GameObject> powerEffect;  // thrust, shown while the joystick is held
    std::vector<eng::Handle<eng::GameObject>> smokeFx;  // trails, hidden during a wrap jump
    bool allowSetProjectile = false;

    eng::Vector3 currentPosition;
    float halfWidth = 0, halfHeight = 0;
    eng::Vector2 joystickDir;
    float rotateSpeed = 7;

    eng::Handle<eng::GameObject> body;  // the visible ship
    eng::Handle<eng::GameObject> fx;
    eng::Handle<eng::GameObject> levelUpprefab;  // template
    float frontLineUpCrashDmgPercent = 0;
    float force = 100;
    bool allowCollision = true;  // crash damage both ways; off 2 s after a crash
    bool tutorial = false;
    eng::Handle<eng::GameObject> dashFx;
    bool allowRotate = true;
    eng::Handle<eng::GameObject> target;  // auto-aim target; empty once it dies
    bool autoFindTarget = false;
    bool releaseJoystick = false;
    uint32_t botLayerMask = ~0u;  // layers the burning circuit reaches
    float distance = 2;           // burning circuit: sweep distance
    float burningCircuitRadius = 5;
    float burnTime = 1;           // one timer for every enemy in reach
    float timeToExcute = 0;       // last invincibility interval drawn
    float timeLife = 2;           // invincibility core: seconds without damage
    float timeToSpawnMine = 0;
    float warmongerPercent = 0;

    // ---- the ship's damage
    float baseDamage() const { return baseDamage_; }
    float playerDamage() const { return playerDamage_; }  // what new player bullets take
    float rageDamage() const { return rageDamage_; }      // where every volley starts: base with the rage bonus
    // The ceiling of the speed-damage bonus: twice the current base damage, so
    // it follows DamageUp.
    float maxDamage() const { return 2 * baseDamage_; }
    // The chosen ship's damage, set before the ship starts: every value starts at it.
    void SetBaseDamage(float damage);
    // Every value times the factor (the Warder drone's passive).
    void ScaleDamage(float factor);
    // The thrust's bonus: up towards maxDamage while thrusting, back towards
    // the base while coasting (ThrustModel's SpeedDamage).
    void ThrustDamage(float moveSpeed, float basicMoveSpeed, float dt, bool up);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Fires one column's volley (the scanner's call), then the drones.
    void Shot(const std::string& key);
    void GetProjectile(const std::string& key);
    void SpShipShot();
    void DamageUp(float percent);
    void Rage(float ragePercent);
    void ResetRageDamage();
    void Warmonger();
    void ExcuteInvicibilityCore();
    void MineDeploy(int mineCount);
    void LevelUp();
    void Vortex();
    void Reflector();
    void ActiveDash();
    void HideDashFx();
    void ActivePowerEffect(bool active);
    void ResetAbility();
    // The wave change: hidden, put at the bottom middle, shown, thrust up 1 s.
    void ChangeWaveCoroutine();

    // The last column's shot id, -1 for an empty one (tests and the debug log).
    int lastShotId() const { return lastShotId_; }

    void RemapReferences(const eng::CloneMap& map) override;

private:
    void Rotate();
    void LookClosetTarget();
    void ThroughScreen();
    void FireShot(int shotId);
    eng::GameObject* ClosestEnemy() const;
    void ShowTargetMarker(bool on);
    void BurningCircuit();
    void FireMine();
    void TurnTowards(float angle);
    eng::Routine DegreaseWarmonger();
    eng::Routine Placement();
    eng::Routine InvicibilityCore();
    eng::Routine MineCycle(int mineCount);

    float baseDamage_ = 100;
    float playerDamage_ = 100;
    float rageDamage_ = 100;
    int lastShotId_ = -1;
    eng::RoutineHandle warmongerRoutine_;
    std::vector<eng::Collider2D*> burning_;  // the burning circuit's reach, kept between frames
};
