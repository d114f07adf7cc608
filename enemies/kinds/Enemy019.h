#pragma once
// Accelerating flyer: stops after timeLife visible seconds to fire, then
// leaves, hides and comes back from its spawn point.
#include "enemies/kinds/EnemySteps.h"

namespace eng {
class Collider2D;
}  // namespace eng

class Enemy019 : public BotKind<Enemy019, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy019";
    bool allowMove = true;
    eng::Vector3 currentPosition;
    eng::Vector3 tempPosition;
    eng::Handle<eng::GameObject> body;    // scene
    eng::Handle<eng::Collider2D> col;     // scene
    float acceleration = 6.0f;            // scene
    float timeCc = 0.5f;                  // scene

    void Start() override;
    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;

private:
    void ShowBody(bool on);
    eng::Routine Shot();
    eng::Routine Active();
};
