#pragma once
// The accelerating flyer: it speeds up from its spawn point, stops timeLife
// seconds into the screen, fires after timeCc, and flies on; once off screen
// it hides and, timeToNextTurn later, runs again from its spawn point. In
// `once` mode it leaves play instead of coming back.
#include "enemies/kinds/EnemySteps.h"

class Enemy010 : public BotKind<Enemy010, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy010";
    bool allowMove = true;
    bool once = false;  // template
    eng::Vector3 currentPosition;
    eng::Vector3 tempPosition;  // the return point: the spawn position
    eng::Handle<eng::GameObject> body;   // template: the visible body (the unit's own sprite when unset)
    eng::Handle<eng::Collider2D> col;    // template (the unit's own collider when unset)
    float acceleration = 0.0f;  // template
    float timeCc = 0.0f;        // template: the pause before firing

    void Start() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void Move();

protected:
    void Tick(float dt) override;

private:
    eng::Routine Shot();
    eng::Routine Active();
    void ShowBody(bool on);
};
