#pragma once
// The movement variants: the teleporting gunner, the member of the
// shape-changing block, and the shield marker. (The sine-line and ring
// members live beside their formations' interfaces.)
#include "enemies/kinds/EnemySteps.h"

namespace eng {
class Collider2D;
class TweenPosition;
}  // namespace eng

// Shows up at a random point away from the ship, fires, vanishes, repeats.
// While hidden it has no collider, so nothing can hit it.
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

// A member of the shape-changing block: its formation moves it through its
// position tween; it never fires. While the tween runs its morph glow shows.
class EnemyTransfigure : public BotKind<EnemyTransfigure, EnemySteps> {
public:
    static constexpr const char* kKind = "EnemyTransfigure";
    eng::Handle<eng::TweenPosition> tweenPosition;  // scene
    eng::Handle<eng::GameObject> morphFx;           // scene: shown while regrouping

    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;
};

// A plain marker; its template draws the shield.
class EnemyShield : public eng::Behaviour<EnemyShield> {
public:
    void Start() override {}
};
