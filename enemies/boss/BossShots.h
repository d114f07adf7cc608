#pragma once
// The bosses' own emitters: fans in lines that repeat with a per-boss change
// between volleys, and random bursts inside a sector.
#include "enemies/boss/BossShotRules.h"
#include "enemies/shots/BotBaseShot.h"
#include "engine/ui/Tween.h"

class NWayShotBoss : public BotBaseShot {
public:
    // The rounds are laser beams: new copies held by the emitter (they turn
    // with the boss), destroyed at their end, registered for the clears.
    bool shotLaser = false;
    BossId boss = BossId::BOSS_1;
    int wayCount = 1;
    int wayNum = 1;
    float centerAngle = 180;
    float betweenAngle = 10;
    float nextLineDelay = 0.2f;
    float timeDelay = 0;
    bool special = false;  // centred on the ship instead of the boss's facing
    bossshot::Volley volley{};
    float currentCenterAngle = 180;
    // Turns the gun through each BOSS_4 volley; may be absent.
    eng::Handle<eng::TweenRotation> gunRotation;

    NWayShotBoss() = default;
    NWayShotBoss(const NWayShotBoss&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<NWayShotBoss>(*this); }

    void OnEnable() override;
    void Update() override;
    void Shot() override;
    void RemapReferences(const eng::CloneMap& map) override;

private:
    eng::Routine ShotCoroutine(eng::Handle<eng::GameObject> shotPosition);
    BotBullet* Beam(const eng::GameObject& at);
};

class RandomShotBoss : public BotBaseShot {
public:
    float randomCenterAngle = 180;
    float randomRangeSize = 360;
    float randomDelayMin = 0.01f, randomDelayMax = 0.1f;
    bool evenlyDistribute = true;
    float timeDelay = 0;
    float currentRandomCenterAngle = 180;
    bool randomBulletNum = false;
    int minBulletNum = 3, maxBulletNum = 6;

    RandomShotBoss() = default;
    RandomShotBoss(const RandomShotBoss&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<RandomShotBoss>(*this); }

    void OnEnable() override;
    void Update() override;
    void Shot() override;

private:
    eng::Routine ShotCorountine(int n);
};
