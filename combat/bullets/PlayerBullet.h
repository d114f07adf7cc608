#pragma once
// The plain player bullet, base of every kind the ship's shots put out. It
// takes its damage from the ship when it spawns, rolls its critical hit once,
// flies straight or turning (standing still while the run is paused), and
// damages what it touches by tag: "Enemy", "Boss", "BossBody", "BotTutorial".
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Layers.h"
#include "shots/RylBullet.h"

class GameController;
class Bot;

// The units a bullet hit in its flight; a few fit inline, so a hit allocates
// nothing in the usual case.
class HitList {
public:
    bool Contains(const Bot* bot) const;
    void Add(Bot* bot);
    void Clear();
    int size() const { return n_ + static_cast<int>(more_.size()); }

private:
    std::array<eng::Handle<Bot>, 4> inline_;
    int n_ = 0;
    std::vector<eng::Handle<Bot>> more_;
};

class PlayerBullet : public RylBullet {
public:
    eng::Handle<GameController> gameController;
    bool laserBullet = false;
    uint32_t enemyLayerMask = eng::LayerMask::kAll;
    bool downShot = false;
    float impactForceNew = 100;
    float percentRealDamage = 1;
    float nextRatioPercent = 0.5f;
    eng::Handle<Bot> target;
    HitList enemyList;
    float criticalChance = 0;
    float criticalDamage = 0;
    float explodeRadius = 5;

    PlayerBullet() { playerSide_ = true; }
    PlayerBullet(const PlayerBullet&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<PlayerBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void DestroyIt() override;
    void Recall() override;

    void GetAngle(float angle, float turn);
    void SetBulletStats();
    // Area damage around bulletOrigin to the "Enemy" units not yet hit.
    void Explode();
    // A split piece's size: scale, trail widths and effect sizes divided.
    void ShrinkBy(float divisor);

protected:
    // Moves, ages and turns the bullet one frame (the flight of every kind).
    void Flight();
    // The spawn's damage, roll and bonuses, then the size-up.
    void Spawn();

private:
    // The template's speed, radius and scale, so the spawn bonuses of a copy
    // apply to them rather than to its parent's already raised values.
    float templateSpeed_ = 0, templateRadius_ = 0;
    eng::Vector3 templateScale_{1, 1, 1};
    bool haveTemplate_ = false;

    bool RepeatedPulse() const;
    void ClearLaserFlag();
    void HitUnit(Bot* bot, const eng::GameObject* hitObject, bool enemy);
    void DealDamage(Bot* bot);
};
