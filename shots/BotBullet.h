#pragma once
// The enemies' bullet, base of every kind the enemy and boss emitters fire.
// Its damage follows the chapter and the wave at the moment it is fired; it
// flies along its own up axis, optionally turning at a constant rate, ignores
// the run's pause flag, and hurts the ship through its life (ShipTarget).
// The relativity field halves its speed while it is inside; the reflector
// skill may turn it round on contact instead.
#include <cstdint>
#include <string>

#include "engine/physics/Layers.h"
#include "shots/RylBullet.h"

class ShipTarget;

class BotBullet : public RylBullet {
public:
    static const std::string RELATIVITY_FIELD;
    static constexpr float kReflectChance = 0.2f;
    static constexpr float kLaserTick = 0.5f;

    uint32_t playerLayerMask = eng::LayerMask::kAll;
    bool slow = false;
    bool laserBullet = false;
    bool laserBulletRotate = false;
    bool laserHitPlayer = false;
    bool allowMove = true;
    float hitTime = kLaserTick;
    int currentWave = 0;
    int currentChapter = 0;
    float wavePercent = 1;
    float chapterPercent = 1;

    BotBullet() { playerSide_ = false; }
    BotBullet(const BotBullet&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<BotBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

    void SetDamage();
    void GetAngle(float angle, float accelTurn);

    // 2^chapter, and 1.35^(wave div 10) from wave 10 on.
    static float ChapterFactor(int chapter);
    static float WaveFactor(int wave);

protected:
    // The per-frame flight every kind runs first.
    void Flight();
    // Whether the last contact with the ship turned the bullet round.
    bool reflectedLastContact_ = false;
    // The ship's life behind a collider, else the run's.
    static ShipTarget* ShipLifeOf(eng::Collider2D* other);
    void Reflect();
    // A split child's look: `size` for the round, its trails and particles
    // brought down by the parent's `scaleBullet` (1 when unset).
    void TakeChildSize(eng::Vector3 size, float scaleBullet);

private:
    // The template's speed, so a pooled object starts every flight at it
    // whatever the field or an acceleration did to the last one.
    float templateSpeed_ = 0;
    bool haveTemplate_ = false;
};
