#pragma once
// Shows up at a random point away from the ship, fires, vanishes, repeats.
// While hidden it has no collider, so nothing can hit it.
#include "enemies/kinds/EnemySteps.h"

namespace eng {
class Collider2D;
}  // namespace eng

class EnemyRandomHide : public BotKind<EnemyRandomHide, EnemySteps> {
public:
    static constexpr const char* kKind = "EnemyRandomHide";
    eng::Handle<eng::GameObject> body;              // scene: the visible body
    eng::Handle<eng::GameObject> healthBarGo;       // scene
    eng::Handle<eng::Collider2D> enemyCollider;     // scene
    eng::Handle<eng::GameObject> appearFx, disappearFx;  // scene
    bool isFirstTime = true;
    float timeToHide = 0.0f;
    float timeToUnHide = 1.5f;  // scene
    eng::Vector2 newPosition;
    eng::Handle<eng::GameObject> gofx;

    void OnEnable() override;
    void RemapReferences(const eng::CloneMap& map) override;

    // A point of the screen farther than stopDistance from the ship (capped draw).
    eng::Vector2 GetNewPosition();
    void GetFx(const eng::Handle<eng::GameObject>& fx);
    bool hidden() const { return hidden_; }

private:
    void Show(bool on);
    eng::Routine MoveAndShot();
    bool hidden_ = false;
};
