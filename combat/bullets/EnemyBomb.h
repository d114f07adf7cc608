#pragma once
// An enemy bomb: it slides back along its own down axis for its first second
// and then rests until it touches the ship (or its life ends), where it costs
// the ship its damage twice over and leaves an explosion.
#include "shots/BotBullet.h"

class EnemyBomb : public BotBullet {
public:
    eng::Handle<eng::GameObject> explodeFxPrefab;

    EnemyBomb() = default;
    EnemyBomb(const EnemyBomb&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<EnemyBomb>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void DestroyIt() override;
};
